/*
 * Tests the mesh checks of circuit 1 by loading voltages and residuals into one shared
 * MeshCheckState, running a routine that writes into a WorkedText, and then comparing the written
 * text, the stored residuals and the stored voltages. F6 is checkSolutionStage. F7 to F9 are the
 * three arrangements of checkFirstMeshAlternative. The mesh-2 and mesh-3 turns are the checkchain
 * functions. Confirmations and residuals live in the state and carry over from one routine to the
 * next, so several tests run routines in sequence and read only the last one's output. init()
 * clears the state before each test function and each data row.
 */
#include "circuits/meshchecks.h"
#include "worked/numbertext.h"
#include "support/circuitsupport.h"
#include "support/textsupport.h"
#include "worked/failure.h"

#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

// Short names for the shared helpers the expected texts are built from: header() is the text a
// routine writes first, lines() lays out the worked lines, and headerCount counts headers to tell
// how many routines wrote.
QString header() { return test::checkHeader(); }
QString lines(const QStringList& texts) { return test::workedLines(texts); }
int headerCount(const QString& text) { return test::checkHeaderCount(text); }

using Voltages = QList<double>;
using Residuals = QList<double>;

// What the checks since the last "Individual Voltage And Current" hold, for each test afresh.
MeshCheckState state;

// Each voltage as typed: the exact decimal of its number text.
void setVoltages(const Voltages& v)
{
    // QList::value returns 0.0 past the end of the list, so a shorter list leaves the remaining
    // voltages at 0 instead of reading out of range.
    for (int k = 0; k < 7; ++k)
        state.voltages[std::size_t(k)] = test::typed(v.value(k));
}

// Plants three residuals, often sentinels such as {5, 6, 7} or {9, 9, 9}, so a test can see which
// residuals a routine overwrote and which it left alone.
void setResiduals(const Residuals& r)
{
    for (int k = 0; k < 3; ++k)
        state.residuals[std::size_t(k)] = test::typed(r.value(k));
}

// V(R2) to V(R8) whose own sums are exactly 0 with a source of 2: every mesh passes in F6.
const Voltages kScreenOneSample{0.57, 0.3, 1.13, 0.0, 0.14, 0.16, 0.57};
// With a source of 30, mesh 1 passes; meshes 2 and 3 pass in their first other arrangements.
const Voltages kScreensFourToSevenSample{8.0, 13.38, 8.62, 1.15, 6.21, 8.32, 6.85};
// Currents 11.42, 11.78, 24.36 through circuit 1's sample resistors (V(R8) made to pass mesh 2's
// first other arrangement): with a source of 2 mesh 1 fails, and no mesh-3 arrangement passes.
const Voltages kLessonValues{-245.86, 3.6, 251.24, 314.5, 153.14, 164.96, 560.28};
// Mesh 2 and mesh 3 fail in F6 and the chain runs to each one's second other arrangement.
const Voltages kWholeChain{3.25, 1.2, 7.55, 5.5, 2.1, 2.2, 2.25};
// Mesh 1 passes on a negative V(R2), mesh 3 too; of the chain only TwoAltA runs, and passes.
const Voltages kNegativeR2Chain{-3.25, 1.2, 14.05, 5.5, 4.4, 2.3, 2.25};
// Mesh 1 passes on a negative V(R2); mesh 3 fails, and its third arrangement passes on V(R2)'s sign.
const Voltages kNegativeR2MeshThree{-3.25, 1.2, 14.05, 2, 1.2, 2, 1.25};

// F6, F7 to F9, and the other arrangements of meshes 2 and 3 that F6 tries, circuit 1's.
enum class Routine { F6, F7, F8, F9, MeshTwoTurn, MeshThreeTurn };

// The routine on the voltages in store, with the source as "Tabulate Circuit" read it.
bool run(Routine routine, WorkedText& tval, const QString& sourceText)
{
    // An empty source is read as 0; the mesh-turn rows pass "" because those two routines are
    // called without the source.
    const mpq_class source = strictExact(sourceText.isEmpty() ? QStringLiteral("0") : sourceText);
    switch (routine) {
    case Routine::F6:
        return checkSolutionStage(tval, source, state);
    case Routine::F7:
        return checkFirstMeshAlternative(tval, source, FirstMeshAlternative::First, state);
    case Routine::F8:
        return checkFirstMeshAlternative(tval, source, FirstMeshAlternative::Second, state);
    case Routine::F9:
        return checkFirstMeshAlternative(tval, source, FirstMeshAlternative::Third, state);
    // The two turn functions return nothing, so run reports true for them; a stop inside them
    // reaches the caller only as a thrown WorkedFailure, which
    // overflowInALaterArrangementKeepsTheResidualsStoredBefore catches.
    case Routine::MeshTwoTurn:
        checkchain::meshTwoAlternatives(tval, circuitOneChecks(), state);
        return true;
    case Routine::MeshThreeTurn:
        checkchain::meshThreeAlternatives(tval, circuitOneChecks(), state);
        return true;
    }
    return false;
}

} // namespace

// Registering Routine and QList<Routine> with the meta-type system is what lets them be QTest
// columns and be read back by QFETCH.
Q_DECLARE_METATYPE(Routine)
Q_DECLARE_METATYPE(QList<Routine>)

class MeshChecksTest : public QObject {
    Q_OBJECT

private slots:
    // Without this reset, a row would inherit confirmed meshes and residuals from the one before,
    // and rows that depend on order, such as F8 followed by F6, would pass or fail by accident.
    void init() { state = {}; }

    // Each row names the golden file holding the whole text its routine must write from an empty
    // box.
    void wholeTexts_data()
    {
        QTest::addColumn<Voltages>("voltages");
        QTest::addColumn<QString>("source");
        QTest::addColumn<Routine>("routine");
        QTest::addColumn<QString>("golden");
        QTest::newRow("F6, voltages that sum to exactly 0: every mesh passes, no chain")
            << kScreenOneSample << "2" << Routine::F6 << "check_screen1_sample.txt";
        QTest::newRow("F6: meshes 2 and 3 fail, TwoAltA and ThreeAltA pass")
            << kScreensFourToSevenSample << "30" << Routine::F6 << "check_screens4to7_sample.txt";
        QTest::newRow("F6 through every routine of the chain")
            << kWholeChain << "12" << Routine::F6 << "check_whole_chain.txt";
        QTest::newRow("F6, lesson values: TwoAltA passes, neither mesh-3 alternative does")
            << kLessonValues << "2" << Routine::F6 << "check_lesson_values.txt";
        // Mesh 3 passes in F6 but both mesh-2 arrangements fail, and a failing sum leaves no block
        // of working in the text.
        QTest::newRow("F6, mesh 3 passes, TwoAltA and TwoAltB fail: no block for a failing sum")
            << Voltages{2.5, 10, 0, 2, 5, 9, 4.5} << "10" << Routine::F6
            << "check_two_alt_b_fails.txt";
        // All-zero voltages with source 0: every mesh-1 term is 0, so the row checks the text F6
        // writes when nothing has been derived yet.
        QTest::newRow("F6 before anything was derived: all three blocks")
            << Voltages(7, 0.0) << "0" << Routine::F6 << "check_all_zero.txt";
        QTest::newRow("F7 passes on a sum of exactly 0")
            << Voltages{10.35, 2.25, 3.1, 0, 0, 0, 0} << "5" << Routine::F7
            << "alternative_one_passes.txt";
        QTest::newRow("F8 passes on a sum of exactly 0: I1 below zero, above I2")
            << Voltages{3.5, 2.5, 4, 0, 0, 0, 0} << "2" << Routine::F8 << "alternative_two_passes.txt";
        QTest::newRow("F9 passes on the lesson's voltages: I1 below I2, above zero")
            << Voltages{-245.86, 3.6, 251.46, 314.5, 153.14, 164.92, 560.28}
            << "2" << Routine::F9 << "alternative_three_passes.txt";
        // A sum of 0.7 V is not 0: nothing is confirmed, and no line says "= 0".
        QTest::newRow("F8 on a sum of 0.7 fails")
            << Voltages{3.5, 1.8, 4, 0, 0, 0, 0} << "2" << Routine::F8 << "alternative_fails_alone.txt";
        // Four failing rows share one golden text, so the text a failing F7, F8 or F9 writes here
        // does not change with the voltages or with which arrangement ran.
        QTest::newRow("F7 fails, no mesh confirmed")
            << kLessonValues << "2" << Routine::F7 << "alternative_fails_alone.txt";
        QTest::newRow("F8 fails, no mesh confirmed")
            << kLessonValues << "2" << Routine::F8 << "alternative_fails_alone.txt";
        QTest::newRow("F9 fails, no mesh confirmed")
            << kLessonValues << "2" << Routine::F9 << "alternative_fails_alone.txt";
    }
    // A new WorkedText starts empty, so the golden file must match the routine's entire output;
    // run must also report true.
    void wholeTexts()
    {
        QFETCH(Voltages, voltages);
        QFETCH(QString, source);
        QFETCH(Routine, routine);
        QFETCH(QString, golden);
        setVoltages(voltages);
        WorkedText tval;
        QVERIFY(run(routine, tval, source));
        MESHORA_COMPARE_TEXT(tval.text(), test::golden("circuits/" + golden));
    }

    // The verdict ends a check only when every mesh has been confirmed since the voltages were
    // derived, by F6 and its arrangements or by F7 to F9; else F6 to F9 end naming the meshes
    // that were not (F7 to F9 before their end line when they confirm mesh 1), and those no check
    // has summed yet.
    void theVerdictOnlyWhenEveryMeshIsConfirmed_data()
    {
        QTest::addColumn<Voltages>("voltages");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QList<Routine>>("routines");
        QTest::addColumn<QString>("ending"); // of what the last routine wrote
        // The expected ending once every mesh is confirmed: the verdict line, a blank line, then
        // the End Session line.
        const QString verdict = kVerdictLine.toString() + QStringLiteral("\r\n\r\n")
            + QStringLiteral(" ---------------------------> End Session ---------------------------> \r\n\r\n");
        // The tail that follows "Mesh 1 Does Not Sum To Zero…" whenever F6 or F7 leaves mesh 1
        // unconfirmed, pointing on to F7 to F9.
        const QString tryMeshOne = QStringLiteral("; F7, F8 And F9 Try Mesh 1 In Other Arrangements. \r\n\r\n");
        // The rows show that with source 9, F6 confirms meshes 2 and 3 but not mesh 1, while with
        // source 3, F8 confirms mesh 1 on these voltages.
        const Voltages meshOneOff{1, 3, 1, 1, 1, 1, 2};
        QTest::newRow("F6, every mesh confirmed") << kScreenOneSample << "2" << QList<Routine>{Routine::F6} << verdict;
        QTest::newRow("F6, mesh 1 not confirmed")
            << meshOneOff << "9" << QList<Routine>{Routine::F6}
            << QStringLiteral(" --> Not Confirmed: Mesh 1 Does Not Sum To Zero In Any Arrangement Tried") + tryMeshOne;
        QTest::newRow("F6, mesh 2 in none of its arrangements")
            << Voltages{1, 3, 1, 5, 10, 1, 6} << "5" << QList<Routine>{Routine::F6}
            << " --> Not Confirmed: Mesh 2 Does Not Sum To Zero In Any Arrangement Tried. \r\n\r\n";
        QTest::newRow("F6, no mesh confirmed")
            << Voltages{1, 3, 1, 5, 10, 1, 20} << "50" << QList<Routine>{Routine::F6}
            << QStringLiteral(" --> Not Confirmed: Mesh 1, Mesh 2 And Mesh 3 Do Not Sum To Zero In Any Arrangement "
                              "Tried") + tryMeshOne;
        // The state still holds F6's confirmations of meshes 2 and 3, so F8's confirmation of mesh
        // 1 completes the set and the verdict follows F8's own sum line.
        QTest::newRow("F8 after F6 confirms mesh 1: the verdict before its end line")
            << meshOneOff << "3" << QList<Routine>{Routine::F6, Routine::F7, Routine::F8}
            << QStringLiteral(" --> Sum Of All The Voltages In The First Circuit Of I1 = 0.00 Volts\r\n\r\n") + verdict;
        // Run alone, F8 confirms mesh 1 but nothing has summed meshes 2 and 3, so the ending names
        // them as unchecked and points to F6.
        QTest::newRow("F8 alone: mesh 1 confirmed, meshes 2 and 3 not checked yet, then its end line")
            << meshOneOff << "3" << QList<Routine>{Routine::F8}
            << " --> Sum Of All The Voltages In The First Circuit Of I1 = 0.00 Volts\r\n\r\n"
               " --> Not Confirmed: Mesh 2 And Mesh 3 Are Not Checked Yet; Check Solution Stage (F6) Sums Every "
               "Mesh. \r\n\r\n"
               " ---------------------------> End Session ---------------------------> \r\n\r\n";
        QTest::newRow("F8 after F6 left meshes 1 and 2 unconfirmed: mesh 2 named before its end line")
            << Voltages{1, 3, 1, 5, 10, 1, 6} << "3" << QList<Routine>{Routine::F6, Routine::F8}
            << " --> Sum Of All The Voltages In The First Circuit Of I1 = 0.00 Volts\r\n\r\n"
               " --> Not Confirmed: Mesh 2 Does Not Sum To Zero In Any Arrangement Tried. \r\n\r\n"
               " ---------------------------> End Session ---------------------------> \r\n\r\n";
        QTest::newRow("F7 fails after F6 confirmed meshes 2 and 3: mesh 1 named")
            << meshOneOff << "9" << QList<Routine>{Routine::F6, Routine::F7}
            << QStringLiteral(" --> Check For Other \\ Last Alternative Option That Is Available For Circuit One (1). "
                              "\r\n\r\n --> Not Confirmed: Mesh 1 Does Not Sum To Zero In Any Arrangement Tried")
                + tryMeshOne;
        // Every mesh is already confirmed, so a failing F7 writes only its own line, with no
        // verdict and no not-confirmed line.
        QTest::newRow("F7 fails after F8 confirmed every mesh: no line after its own")
            << meshOneOff << "3" << QList<Routine>{Routine::F6, Routine::F8, Routine::F7}
            << " --> Check For Other \\ Last Alternative Option That Is Available For Circuit One (1). \r\n\r\n";
        // A confirmation survives later failing sums: F8 confirmed mesh 1 earlier, so F6 gives the
        // verdict even though its own mesh-1 sum fails at source 3.
        QTest::newRow("F6 after F8 confirmed mesh 1: the verdict, though its own mesh-1 sum fails")
            << meshOneOff << "3" << QList<Routine>{Routine::F8, Routine::F6} << verdict;
    }
    void theVerdictOnlyWhenEveryMeshIsConfirmed()
    {
        QFETCH(Voltages, voltages);
        QFETCH(QString, source);
        QFETCH(QList<Routine>, routines);
        QFETCH(QString, ending);
        setVoltages(voltages);
        WorkedText tval;
        // last records the text length before each routine, so written holds only the final
        // routine's output and earlier routines' endings cannot satisfy endsWith.
        qsizetype last = 0;
        for (Routine routine : routines) {
            last = tval.text().size();
            QVERIFY(run(routine, tval, source));
        }
        const QString written = tval.text().mid(last);
        QVERIFY2(written.endsWith(ending), qPrintable(written.right(300)));
        // Counting kVerdictLine in the whole output catches a verdict written earlier in the same
        // text as well as at its end: the count must be 1 where the ending holds the verdict and 0
        // elsewhere.
        QCOMPARE(written.count(kVerdictLine), ending.count(kVerdictLine));
    }

    // F6 appends after what the box already holds: the earlier line stays first and the rest
    // matches the screen-1 golden file.
    void checksAppendToWhatTheBoxHolds()
    {
        setVoltages(kScreenOneSample);
        WorkedText tval;
        tval.setText(QStringLiteral(" --> earlier\r\n\r\n"));
        QVERIFY(checkSolutionStage(tval, strictExact(u"2"), state));
        MESHORA_COMPARE_TEXT(tval.text(), QStringLiteral(" --> earlier\r\n\r\n")
                                              + test::golden("circuits/check_screen1_sample.txt"));
    }

    // The residuals each routine leaves, and how many routines wrote a header.
    void residualsStored_data()
    {
        QTest::addColumn<Voltages>("voltages");
        QTest::addColumn<QString>("source");
        QTest::addColumn<Residuals>("before");
        QTest::addColumn<Routine>("routine");
        QTest::addColumn<Residuals>("after");
        QTest::addColumn<double>("voltageOfR2");
        QTest::addColumn<int>("headers");
        // Every F6 row below overwrites all three of these 9s, because F6 sums each mesh; the turn
        // and F7 to F9 rows use 7s to show what stays.
        const Residuals old{9, 9, 9};
        QTest::newRow("F6, screen 1: all zero, V(R2) keeps its sign")
            << kScreenOneSample << "2" << old << Routine::F6 << Residuals{0, 0, 0}
            << 0.57 << 1;
        // Three headers: F6, then one mesh-2 arrangement and one mesh-3 arrangement.
        QTest::newRow("F6, screens 4-7: TwoAltA, then ThreeAltA confirms")
            << kScreensFourToSevenSample << "30" << old << Routine::F6 << Residuals{0, 0, 0} << 8.0
            << 3;
        QTest::newRow("F6, whole chain: five headers, every alternative once")
            << kWholeChain << "12" << old << Routine::F6 << Residuals{0, 0, 0} << 3.25 << 5;
        QTest::newRow("F6, negative V(R2), mesh 3 passing: TwoAltA alone, V(R2) keeps its sign")
            << kNegativeR2Chain << "12" << old << Routine::F6 << Residuals{0, 0, 0} << -3.25 << 2;
        QTest::newRow("F6, negative V(R2): TwoAltA, then mesh 3's third arrangement, V(R2) with its sign")
            << kNegativeR2MeshThree << "12" << old << Routine::F6 << Residuals{0, 0, 0} << -3.25 << 5;
        // The mesh-1 residual is the source minus V(R2), V(R3) and V(R4), as the written lines
        // show: 2 + 245.86 − 3.6 − 251.24 = −6.98.
        QTest::newRow("F6, lesson values: TwoAltA, ThreeAltA, ThreeAltB")
            << kLessonValues << "2" << old << Routine::F6 << Residuals{-6.98, 0, 628.92}
            << -245.86 << 5;
        // Same rule: 10 − 2.5 − 10 − 0 = −2.5 is stored for mesh 1, and mesh 2's last arrangement
        // leaves −22.
        QTest::newRow("F6, mesh 3 passed: TwoAltB ends the chain")
            << Voltages{2.5, 10, 0, 2, 5, 9, 4.5} << "10" << old << Routine::F6
            << Residuals{-2.5, -22, 0} << 2.5 << 3;
        QTest::newRow("F6, mesh 3 passed: a passing mesh-2 arrangement leaves it be")
            << Voltages{3, 10, 0, 2, 5, 7, 5} << "10" << old << Routine::F6 << Residuals{-3, 0, 0} << 3.0 << 2;
        QTest::newRow("F6, mesh 2 passed and mesh 3 failed: its arrangements are tried all the same")
            << Voltages{-3, 10, 0, 2, 5, 3, 1} << "10" << old << Routine::F6 << Residuals{3, 0, 0} << -3.0 << 4;
        // Only the mesh-2 residual changes (7 to −22); the residuals of meshes 1 and 3 keep their
        // planted 7 and 4.
        QTest::newRow("mesh-2 arrangements: neither passes, each stores its residual, V(R2) keeps its sign")
            << Voltages{-3, 10, 0, 2, 5, 9, 2} << "" << Residuals{7, 7, 4} << Routine::MeshTwoTurn
            << Residuals{7, -22, 4} << -3.0 << 2;
        // Only the third residual is written, and one header shows that the arrangements after the
        // passing one did not run.
        QTest::newRow("mesh-3 arrangements: the first passes, the others do not run")
            << Voltages{13, 0, 0, 5, 0, 0, 8} << "" << Residuals{7, 7, 7} << Routine::MeshThreeTurn
            << Residuals{7, 7, 0} << 13.0 << 1;
        QTest::newRow("mesh-3 arrangements: the first fails, the second passes")
            << Voltages{-3, 0, 0, 5, 0, 0, 8} << "" << Residuals{7, 7, 7} << Routine::MeshThreeTurn
            << Residuals{7, 7, 0} << -3.0 << 2;
        QTest::newRow("mesh-3 arrangements: the third passes, I3 below I2 and zero")
            << Voltages{-13, 0, 0, 5, 0, 0, 8} << "" << Residuals{7, 7, 7} << Routine::MeshThreeTurn
            << Residuals{7, 7, 0} << -13.0 << 3;
        QTest::newRow("mesh-3 arrangements: none passes, the last ends the turn")
            << Voltages{-10, 0, 0, 4, 0, 0, 7} << "" << Residuals{7, 7, 7} << Routine::MeshThreeTurn
            << Residuals{7, 7, 1} << -10.0 << 3;
        // F7 to F9 rewrite only the mesh-1 residual; the other two keep their planted 7s.
        QTest::newRow("F7, lesson values before F6")
            << kLessonValues << "2" << Residuals{7, 7, 7} << Routine::F7 << Residuals{-502.7, 7, 7}
            << -245.86 << 1;
        QTest::newRow("F8, lesson values before F6")
            << kLessonValues << "2" << Residuals{7, 7, 7} << Routine::F8 << Residuals{495.5, 7, 7}
            << -245.86 << 1;
        QTest::newRow("F9, lesson values before F6")
            << kLessonValues << "2" << Residuals{7, 7, 7} << Routine::F9 << Residuals{0.22, 7, 7}
            << -245.86 << 1;
        // With all voltages 0, the residual is the source with a sign: −40000 for F7 and +40000
        // for F8 and F9, beyond the 16-bit range of −32768 to 32767, and it is stored whole.
        QTest::newRow("F7 has no 16-bit limit")
            << Voltages(7, 0.0) << "40000" << Residuals{7, 7, 7} << Routine::F7
            << Residuals{-40000, 7, 7} << 0.0 << 1;
        QTest::newRow("F8 has no 16-bit limit")
            << Voltages(7, 0.0) << "40000" << Residuals{7, 7, 7} << Routine::F8
            << Residuals{40000, 7, 7} << 0.0 << 1;
        QTest::newRow("F9 has no 16-bit limit")
            << Voltages(7, 0.0) << "40000" << Residuals{7, 7, 7} << Routine::F9
            << Residuals{40000, 7, 7} << 0.0 << 1;
    }
    // V(R2) is compared with its own column, because rows check the sign it keeps; the other six
    // stored voltages must equal the input unchanged.
    void residualsStored()
    {
        QFETCH(Voltages, voltages);
        QFETCH(QString, source);
        QFETCH(Residuals, before);
        QFETCH(Routine, routine);
        QFETCH(Residuals, after);
        QFETCH(double, voltageOfR2);
        QFETCH(int, headers);
        setVoltages(voltages);
        setResiduals(before);
        WorkedText tval;
        QVERIFY(run(routine, tval, source));
        for (int k = 0; k < 3; ++k)
            QCOMPARE(state.residuals[std::size_t(k)], test::typed(after[k]));
        QCOMPARE(state.voltages[0], test::typed(voltageOfR2));
        QCOMPARE(headerCount(tval.text()), headers);
        for (int k = 1; k < 7; ++k)
            QCOMPARE(state.voltages[std::size_t(k)], test::typed(voltages[k]));
    }

    // The checks leave the stored voltages as F5 derived them: a second check sums the same
    // voltages and writes the same text.
    void aSecondCheckSumsTheSameVoltages()
    {
        // These voltages run F6 into the chain, including mesh 3's third arrangement, so this test
        // exercises every place a check could alter V(R2).
        setVoltages(kNegativeR2MeshThree);
        WorkedText tval;
        QVERIFY(checkSolutionStage(tval, strictExact(u"12"), state));
        QCOMPARE(test::meshCheckResiduals(state), (Residuals{0, 0, 0}));
        QCOMPARE(state.voltages[0], test::typed(-3.25));
        const QString once = tval.text();
        QVERIFY(checkSolutionStage(tval, strictExact(u"12"), state));
        QCOMPARE(test::meshCheckResiduals(state), (Residuals{0, 0, 0}));
        // A second run appending exactly the same text shows the first run left nothing behind
        // that changes the sums: voltages and residuals both read the same.
        MESHORA_COMPARE_TEXT(tval.text(), once + once);
        MESHORA_COMPARE_TEXT(once, test::golden("circuits/check_negative_r2.txt"));
    }

    // A sum passes only when it is exactly 0; any other is stored as it is.
    void passesOnlyWhenExactlyZero_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<double>("stored");
        // init() leaves every voltage at 0, so the mesh-1 residual is just the source: 0 − 0 − 0 −
        // 0 for "0", and 0.99 for "0.99".
        QTest::newRow("0 passes") << "0" << true << 0.0;
        QTest::newRow("0.99 fails") << "0.99" << false << 0.99;
        QTest::newRow("-0.99 fails") << "-0.99" << false << -0.99;
        // Sums are exact rationals, so even 1E-300 is not rounded to 0 and fails.
        QTest::newRow("1E-300 fails, however small") << "1E-300" << false << 1e-300;
        QTest::newRow("1 fails") << "1" << false << 1.0;
        QTest::newRow("-1 fails") << "-1" << false << -1.0;
        QTest::newRow("32767 is still stored") << "32767" << false << 32767.0;
        QTest::newRow("-32768 is still stored") << "-32768" << false << -32768.0;
    }
    void passesOnlyWhenExactlyZero()
    {
        QFETCH(QString, source);
        QFETCH(bool, passes);
        QFETCH(double, stored);
        WorkedText tval;
        QVERIFY(run(Routine::F6, tval, source));
        QCOMPARE(state.residuals[0], test::typed(stored));
        // The "Sum Of V(I1) = 0" line appears only on a pass, and the pointer to other options
        // appears only on a failure; each is checked against passes.
        QCOMPARE(tval.text().contains(QStringLiteral(" --> Sum Of V(I1) = 0 ")), passes);
        QCOMPARE(tval.text().contains(QStringLiteral("Check For Other Alternative Options")), !passes);
    }

    // The header, then the line that says why the check stopped.
    void failureKeepsTheHeaderOnly_data()
    {
        QTest::addColumn<Routine>("routine");
        QTest::addColumn<QString>("source");
        QTest::addColumn<Voltages>("voltages");
        QTest::addColumn<QString>("reason");
        // One row per routine; F6 to F9 each meet the overflow in their first mesh-1 sum.
        for (Routine routine : {Routine::F6, Routine::F7, Routine::F8, Routine::F9}) {
            const char* name = routine == Routine::F6   ? "F6"
                               : routine == Routine::F7 ? "F7"
                               : routine == Routine::F8 ? "F8"
                                                        : "F9";
            // The first sum of mesh 1 each arrangement works out adds two of the large voltages.
            const char* grown = routine == Routine::F6   ? "1.5E+308 + 1E+308 = 2.5E+308"
                                : routine == Routine::F9 ? "1E+308 + 1E+308 = 2E+308"
                                                         : "1E+308 + 1.5E+308 = 2.5E+308";
            // Both operands are near the top of the double range, about 1.8e308, so each of these
            // sums exceeds it.
            QTest::addRow("%s, overflowing sum", name)
                << routine << "1E+308" << Voltages{1e308, 1.5e308, 1e308, 0, 0, 0, 0}
                << QStringLiteral("Working Out A Voltage Sum Of Mesh 1 Gives %1, Which Is Too Large To Work With.")
                       .arg(QLatin1String(grown));
        }
    }
    // A stop adds exactly one header and the Stopped line after the text already in the box, and
    // leaves the planted residuals {5, 6, 7} untouched, because the overflow comes before any
    // residual is stored.
    void failureKeepsTheHeaderOnly()
    {
        QFETCH(Routine, routine);
        QFETCH(QString, source);
        QFETCH(Voltages, voltages);
        QFETCH(QString, reason);
        setVoltages(voltages);
        setResiduals({5, 6, 7});
        WorkedText tval;
        tval.setText(QStringLiteral(" --> kept\r\n\r\n"));
        QVERIFY(!run(routine, tval, source));
        MESHORA_COMPARE_TEXT(tval.text(), QStringLiteral(" --> kept\r\n\r\n") + header()
                                              + lines({QStringLiteral(" --> Stopped: ") + reason + u' '}));
        QCOMPARE(test::meshCheckResiduals(state), (Residuals{5, 6, 7}));
    }

    // A mesh-1 sum of any size is stored whole and is not confirmed; F6 goes on with meshes 2 and
    // 3 and ends naming mesh 1.
    void aSumOfAnySizeIsStoredAndTheCheckGoesOn_data()
    {
        // Voltages are 0 after init, so the stored mesh-1 residual equals the source, including
        // values just past the 16-bit range.
        QTest::addColumn<QString>("source");
        QTest::addColumn<double>("stored");
        QTest::newRow("40000") << "40000" << 40000.0;
        QTest::newRow("just above 32,767") << "32768" << 32768.0;
        QTest::newRow("just below -32,768") << "-32769" << -32769.0;
        QTest::newRow("-71768.9, as it is") << "-71768.9" << -71768.9;
        QTest::newRow("1E+300") << "1E+300" << 1e300;
    }
    void aSumOfAnySizeIsStoredAndTheCheckGoesOn()
    {
        QFETCH(QString, source);
        QFETCH(double, stored);
        setResiduals({5, 6, 7});
        WorkedText tval;
        QVERIFY(run(Routine::F6, tval, source));
        const QString p2 = QStringLiteral(" --> Sum Of All The Voltages In The Second Circuit Of I2 = ");
        const QString p3 = QStringLiteral(" --> Sum Of All The Voltages In The Third Circuit Of I3 = ");
        // Mesh 1 fails, so it gets only the pointer line and no block of working; meshes 2 and 3
        // sum to 0 and get their full blocks; the not-confirmed line comes last.
        const QString expected = header()
            + lines({QStringLiteral(" --> Check For Other Alternative Options That Are Available For Circuit One (1). "),
                     QStringLiteral(" --> Sum Of V(I2) = 0 "), p2 + QStringLiteral("0 - 0 - 0 - 0  =  0 "),
                     p2 + QStringLiteral("0 - 0  =  0 "), p2 + QStringLiteral("0  =  0 "),
                     p2 + QStringLiteral("0.00 Volts "), QStringLiteral(" --> Sum Of V(I3) = 0 "),
                     p3 + QStringLiteral("0 - 0 - 0  =  0 "), p3 + QStringLiteral("0 - 0  = 0 "),
                     p3 + QStringLiteral("0.00 Volts "),
                     QStringLiteral(" --> Not Confirmed: Mesh 1 Does Not Sum To Zero In Any Arrangement Tried; F7, "
                                    "F8 And F9 Try Mesh 1 In Other Arrangements. ")});
        MESHORA_COMPARE_TEXT(tval.text(), expected);
        QCOMPARE(state.residuals[0], test::typed(stored));
        QCOMPARE(state.residuals[1], mpq_class(0));
        QCOMPARE(state.residuals[2], mpq_class(0));
        // The failed mesh stays unconfirmed while F6's passing meshes are recorded, which is what
        // lets F7 to F9 finish the set later.
        QVERIFY(!state.confirmedMesh(1));
        QVERIFY(state.confirmedMesh(2) && state.confirmedMesh(3));
    }

    // Each mesh is summed when F6 reaches it: an overflow in mesh 2 keeps mesh 1's block.
    void overflowInMeshTwoKeepsMeshOne()
    {
        // Meshes are summed in order: mesh 1 passes and stores 0 before mesh 2's sum of 1e308 +
        // 1e308 overflows, so only the first residual changes from {5, 6, 7}.
        setVoltages({0, 0, 0, 1e308, 1e308, 0, 0});
        setResiduals({5, 6, 7});
        WorkedText tval;
        QVERIFY(!checkSolutionStage(tval, strictExact(u"0"), state));
        const QString p1 = QStringLiteral(" --> Sum Of All The Voltages In The First Circuit Of I1 = ");
        const QString expected = header()
            + lines({QStringLiteral(" --> Sum Of V(I1) = 0 "), p1 + QStringLiteral("0 - 0 - 0 - 0  =  0 "),
                     p1 + QStringLiteral("0 - 0"), p1 + QStringLiteral("0"),
                     p1 + QStringLiteral("0.00 Volts"),
                     QStringLiteral(" --> Stopped: Working Out A Voltage Sum Of Mesh 2 Gives 1E+308 + 1E+308 = "
                                    "2E+308, Which Is Too Large To Work With. ")});
        MESHORA_COMPARE_TEXT(tval.text(), expected);
        QCOMPARE(test::meshCheckResiduals(state), (Residuals{0, 6, 7}));
    }

    // An overflow inside the chain ends F6 there, keeping its text and residuals.
    void failureInsideTheChainKeepsWhatWasWritten()
    {
        // The source 1.5E+308 cancels V(R3), so mesh 1 sums to 0. F6 stores residuals for meshes 2
        // and 3 without writing blocks for them, and the next header is the first chain routine,
        // whose mesh-2 sum of 1e308 + 1.5e308 overflows.
        setVoltages({0, 1.5e308, 0, 1e308, 0, 0, 0});
        setResiduals({5, 6, 7});
        WorkedText tval;
        QVERIFY(!checkSolutionStage(tval, strictExact(u"1.5E+308"), state));
        const QString p1 = QStringLiteral(" --> Sum Of All The Voltages In The First Circuit Of I1 = ");
        const QString expected = header()
            + lines({QStringLiteral(" --> Sum Of V(I1) = 0 "),
                     p1 + QStringLiteral("1.5E+308 - 0 - 1.5E+308 - 0  =  0 "),
                     p1 + QStringLiteral("1.5E+308 - 1.5E+308"),
                     p1 + QStringLiteral("0"),
                     p1 + QStringLiteral("0.00 Volts")})
            + header()
            + lines({QStringLiteral(" --> Stopped: Working Out A Voltage Sum Of Mesh 2 Gives 1E+308 + 1.5E+308 = "
                                    "2.5E+308, Which Is Too Large To Work With. ")});
        MESHORA_COMPARE_TEXT(tval.text(), expected);
        QCOMPARE(state.residuals[0], mpq_class(0));
        QCOMPARE(state.residuals[1], test::typed(5e307));
        QCOMPARE(state.residuals[2], test::typed(-1e308));
        QCOMPARE(state.voltages[0], mpq_class(0));
    }

    // Each arrangement stores its residual at its own point in the check: an overflow in a later
    // one shows which residuals were already stored.
    void overflowInALaterArrangementKeepsTheResidualsStoredBefore_data()
    {
        QTest::addColumn<Routine>("routine");
        QTest::addColumn<QString>("source");
        QTest::addColumn<Voltages>("voltages");
        QTest::addColumn<Residuals>("after");
        QTest::addColumn<double>("voltageOfR2");
        QTest::addColumn<int>("headers");
        QTest::addColumn<int>("endLines");
        QTest::newRow("F6: a passing mesh-2 arrangement stores 0 before mesh 3's first overflows")
            << Routine::F6 << "0" << Voltages{0, 0, 0, 0.8e308, 0, 0.8e308, 1e308}
            << Residuals{0, 0, 2e307} << 0.0 << 3 << 1;
        QTest::newRow("F6: failing mesh-2 arrangements store theirs before mesh 3's first overflows")
            << Routine::F6 << "0" << Voltages{0, 0, 0, 0.8e308, 0, 0.4e308, 1e308}
            << Residuals{0, 4e307, 2e307} << 0.0 << 4 << 0;
        // ldexp gives values near the top of the double range: 1.5·2^1023 is about 1.35e308, so
        // two of them cannot be added. The first arrangement stores −2^1020 before the second
        // overflows.
        QTest::newRow("the first mesh-3 arrangement stores its residual before the second overflows")
            << Routine::MeshThreeTurn << ""
            << Voltages{std::ldexp(1.5, 1023), 0, 0, std::ldexp(1.0, 1020), 0, 0, std::ldexp(1.5, 1023)}
            << Residuals{9, 9, -std::ldexp(1.0, 1020)} << std::ldexp(1.5, 1023) << 2 << 0;
    }
    void overflowInALaterArrangementKeepsTheResidualsStoredBefore()
    {
        QFETCH(Routine, routine);
        QFETCH(QString, source);
        QFETCH(Voltages, voltages);
        QFETCH(Residuals, after);
        QFETCH(double, voltageOfR2);
        QFETCH(int, headers);
        QFETCH(int, endLines);
        setVoltages(voltages);
        setResiduals({9, 9, 9});
        WorkedText tval;
        // A stop can show up as false from run or as a thrown WorkedFailure; the MeshThreeTurn row
        // can only show it the second way, because run always returns true for the turns.
        bool stopped = false;
        try {
            stopped = !run(routine, tval, source);
        } catch (const WorkedFailure&) {
            stopped = true;
        }
        QVERIFY(stopped);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(state.residuals[std::size_t(k)], test::typed(after[k]));
        QCOMPARE(state.voltages[0], test::typed(voltageOfR2));
        QCOMPARE(headerCount(tval.text()), headers);
        // endLines tells whether a passing arrangement had already written an End Session line
        // before the later overflow.
        QCOMPARE(tval.text().count(QStringLiteral(" ---------------------------> End Session ")), endLines);
    }

    // Every mix of signs and sizes: the chain ends, runs each alternative at most once, and
    // changes no stored voltage.
    void chainEndsOnEveryInput()
    {
        // Five values covering negative, zero, fractional and larger voltages, so the inputs reach
        // every sign case.
        const double samples[] = {-3.25, 0.0, 0.5, 1.0, 5.5};
        WorkedText tval;
        int chains = 0;
        // 5^7 = 78125 codes; each base-5 digit of code picks one of the seven voltages, so every
        // combination of samples is tried once.
        for (int code = 0; code < 5 * 5 * 5 * 5 * 5 * 5 * 5; ++code) {
            Voltages v;
            for (int k = 0, c = code; k < 7; ++k, c /= 5)
                v.append(samples[c % 5]);
            setVoltages(v);
            // Clearing the box makes headerCount cover this run alone.
            tval.setText(QString());
            QVERIFY(checkSolutionStage(tval, strictExact(u"2"), state));
            const int headers = headerCount(tval.text());
            // At least F6's own header and at most six in all; the failing code is printed so it
            // can be traced.
            QVERIFY2(headers >= 1 && headers <= 6, qPrintable(QString::number(code)));
            chains += headers > 1;
            for (int k = 0; k < 7; ++k)
                QCOMPARE(state.voltages[std::size_t(k)], test::typed(v[k]));
        }
        // Guards the sample set itself: at least one combination must run past F6 into the chain.
        QVERIFY(chains > 0);
    }
};

// Generates main() without a GUI application, and the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(MeshChecksTest)
#include "test_meshchecks.moc"
