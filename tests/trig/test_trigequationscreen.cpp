#include "trig/trigequationscreen.h"
#include <QTest>
class T : public QObject { Q_OBJECT };
QTEST_MAIN(T)
#include "test_trigequationscreen.moc"
