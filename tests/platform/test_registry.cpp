/*
 * Checks getKeyValue, which reads one registry value as text, against a FakeRegistry that init
 * installs through RegistryService::replace and cleanup removes. The rows fix how text and 32-bit
 * numbers become text, the 1024-byte limit, and what missing keys, missing values, empty values
 * and differently cased names do. Several tests also check that openKeys is back at zero, so a
 * read closes every key it opened, even when it fails or throws. SystemRegistry, built from a
 * name-to-path lookup, and SystemFileProbe are checked directly.
 */
#include "support/coredoubles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace meshora::platform;

namespace {

const QString kKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");

} // namespace

class RegistryTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh fake per test, so no stored value or open-key count carries over from the
        // previous test.
        registry = FakeRegistry();
        RegistryService::replace(&registry);
    }
    // Also drops the pointer to the local SystemRegistry installed by the desktop test, which no
    // longer exists once that test returns.
    void cleanup() { RegistryService::replace(nullptr); }

    // "as passed in" in the expected column means the read succeeds yet leaves the output as it
    // was. Worked numbers: bytes 05 01 00 00 read low byte first give 5 + 1×256 = 261; bytes 78 56
    // 34 12 give 0x12345678 = 305419896. The 16-byte text loses only its final NUL, leaving 15
    // characters.
    void valuesReadAsText_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text loses its terminating NUL")
            << registrytype::kText << QByteArray("C:\\MSINFO32.EXE\0", 16) << "C:\\MSINFO32.EXE";
        QTest::newRow("text stored without a NUL is kept whole") << registrytype::kText << QByteArray("abc") << "abc";
        QTest::newRow("only the last NUL is dropped") << registrytype::kText << QByteArray("ab\0\0", 4)
                                                       << QString::fromLatin1("ab\0", 3);
        // One NUL byte is a successful read of empty text, unlike zero bytes, which throws in
        // aValueOfNoBytesIsAFailure.
        QTest::newRow("one byte of text that is a NUL reads empty") << registrytype::kText << QByteArray(1, '\0') << "";
        QTest::newRow("32-bit number, little-endian, low byte first")
            << registrytype::kNumber32 << QByteArray("\x05\x01\x00\x00", 4) << "261";
        QTest::newRow("32-bit number with every byte used")
            << registrytype::kNumber32 << QByteArray("\x78\x56\x34\x12", 4) << "305419896";
        QTest::newRow("32-bit zero") << registrytype::kNumber32 << QByteArray(4, '\0') << "0";
        QTest::newRow("largest 32-bit number") << registrytype::kNumber32 << QByteArray(4, '\xff') << "4294967295";
        QTest::newRow("binary leaves the output as passed in")
            << registrytype::kBinary << QByteArray("\x01\x02", 2) << "as passed in";
        QTest::newRow("expandable text leaves the output as passed in")
            << registrytype::kExpandText << QByteArray("%WINDIR%\0", 9) << "as passed in";
    }
    void valuesReadAsText()
    {
        QFETCH(quint32, type);
        QFETCH(QByteArray, data);
        QFETCH(QString, expected);
        registry.setRaw(kKey, QStringLiteral("PATH"), type, data);
        // Preset so the rows that must leave the output alone can be told apart from the rows that
        // write it.
        QString output = QStringLiteral("as passed in");
        QVERIFY(getKeyValue(RegistryRoot::LocalMachine, kKey, QStringLiteral("PATH"), output));
        QCOMPARE(output, expected);
        QCOMPARE(registry.openKeys, 0);
    }

    void numberHelperStoresLittleEndian()
    {
        // 0x01020304 reads back as 16909060 only if setNumber32 stores the bytes low byte first,
        // as getKeyValue reads them.
        registry.setNumber32(kKey, QStringLiteral("N"), 0x01020304u);
        QString output;
        QVERIFY(getKeyValue(RegistryRoot::LocalMachine, kKey, QStringLiteral("N"), output));
        QCOMPARE(output, QStringLiteral("16909060"));
    }

    // 1023 characters plus the terminating NUL make 1024 bytes, the most the buffer holds; 1024
    // characters need 1025 bytes and the read fails.
    void bufferHoldsAtMost1024Bytes_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<bool>("read");
        QTest::newRow("1023 characters and the NUL fill the buffer") << 1023 << true;
        QTest::newRow("1024 characters and the NUL do not fit") << 1024 << false;
    }
    void bufferHoldsAtMost1024Bytes()
    {
        QFETCH(int, characters);
        QFETCH(bool, read);
        registry.setText(kKey, QStringLiteral("PATH"), QString(characters, u'a'));
        QString output = QStringLiteral("old");
        QCOMPARE(getKeyValue(RegistryRoot::LocalMachine, kKey, QStringLiteral("PATH"), output), read);
        // A failed read empties the output instead of leaving "old" in it.
        QCOMPARE(output, read ? QString(characters, u'a') : QString());
        QCOMPARE(registry.openKeys, 0);
    }

    void missingKeyOrValueEmptiesTheOutput_data()
    {
        QTest::addColumn<bool>("keyExists");
        QTest::newRow("no such key") << false;
        QTest::newRow("key without the value") << true;
    }
    void missingKeyOrValueEmptiesTheOutput()
    {
        QFETCH(bool, keyExists);
        // The key is made to exist by storing an unrelated value, OTHER, under it.
        if (keyExists)
            registry.setText(kKey, QStringLiteral("OTHER"), QStringLiteral("x"));
        QString output = QStringLiteral("old");
        QVERIFY(!getKeyValue(RegistryRoot::LocalMachine, kKey, QStringLiteral("PATH"), output));
        QVERIFY(output.isEmpty());
        QCOMPARE(registry.openKeys, 0);
    }

    void namesAreCaseInsensitive()
    {
        registry.setText(kKey, QStringLiteral("PATH"), QStringLiteral("x"));
        QString output;
        // Both the key path and the value name differ in case from what was stored.
        QVERIFY(getKeyValue(RegistryRoot::LocalMachine, kKey.toLower(), QStringLiteral("Path"), output));
        QCOMPARE(output, QStringLiteral("x"));
    }

    void aValueOfNoBytesIsAFailure()
    {
        registry.setRaw(kKey, QStringLiteral("PATH"), registrytype::kText, QByteArray());
        QString output;
        // An empty value is an error thrown as RegistryFailure, not a false return; openKeys at
        // zero below shows the key is still closed as the exception leaves.
        QVERIFY_THROWS_EXCEPTION(RegistryFailure,
                                 getKeyValue(RegistryRoot::LocalMachine, kKey, QStringLiteral("PATH"), output));
        QCOMPARE(registry.openKeys, 0);
    }

    // The expected path follows SystemRegistry's own order of preference, not the order of
    // installed: hardinfo2 wins when both are present, gnome-system-monitor is taken only when
    // neither is, and a program outside that order is ignored.
    void desktopRegistryNamesTheFirstInstalledSystemInformationProgram_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("path");
        QTest::newRow("nothing installed") << QStringList{} << QString();
        QTest::newRow("hardinfo") << QStringList{"hardinfo"} << "/usr/bin/hardinfo";
        QTest::newRow("the newer hardinfo comes first") << QStringList{"hardinfo", "hardinfo2"} << "/usr/bin/hardinfo2";
        QTest::newRow("a system monitor as the last resort")
            << QStringList{"gnome-system-monitor"} << "/usr/bin/gnome-system-monitor";
        QTest::newRow("unrelated programs do not count") << QStringList{"gimp"} << QString();
    }
    void desktopRegistryNamesTheFirstInstalledSystemInformationProgram()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, path);
        // The lambda decides what counts as installed: it returns a path under /usr/bin only for
        // names in the list and an empty string otherwise.
        SystemRegistry desktop([installed](const QString& name) {
            return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        });
        RegistryService::replace(&desktop);
        QString output = QStringLiteral("old");
        QCOMPARE(getKeyValue(RegistryRoot::LocalMachine, kKey, QStringLiteral("PATH"), output), !path.isEmpty());
        QCOMPARE(output, path);
        // Only PATH under kKey is answered: another key, and another value under the same key, are
        // both refused.
        QVERIFY(!getKeyValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                             QStringLiteral("MSINFO"), output));
        QVERIFY(!getKeyValue(RegistryRoot::LocalMachine, kKey, QStringLiteral("OTHER"), output));
    }

    void desktopFileProbeSeesFilesOnly()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("MSINFO32.EXE")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const SystemFileProbe probe;
        // Only an existing regular file counts: the folder itself, a missing name and an empty
        // path all read as absent.
        QVERIFY(probe.fileExists(file.fileName()));
        QVERIFY(!probe.fileExists(folder.path()));
        QVERIFY(!probe.fileExists(folder.filePath(QStringLiteral("missing.exe"))));
        QVERIFY(!probe.fileExists(QString()));
    }

private:
    // Its address is handed to RegistryService in init, so it must live as long as the test
    // object, which it does as a member.
    FakeRegistry registry;
};

QTEST_GUILESS_MAIN(RegistryTest)
#include "test_registry.moc"
