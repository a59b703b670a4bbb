// What the design explorer opens with, and the pieces of its figures that
// are its own: the default design and ranges, the prevalence and diseased
// units it derives, and the "smallest n that meets both" rows.

#include <QTest>

#include <cmath>

#include "BinomialReference.h"
#include "ExplorerDefaults.h"
#include "ExplorerFigures.h"

using namespace Absentia;
using GuiTest::BinomialUpTo;

Q_DECLARE_METATYPE(Absentia::ExplorerTest)

namespace {

ExplorerTest TestOf(std::string sens, std::string spec, std::string prev, int32_t population,
                    FormulaChoice formula = FormulaChoice::ModHyperExact) {
    ExplorerTest test;
    test.SensText = std::move(sens);
    test.SpecText = std::move(spec);
    test.PrevText = std::move(prev);
    test.Population = population;
    test.Formula = formula;
    return test;
}

DesignFigures Figures(int32_t n, int32_t c, bool meetsAlpha, bool meetsBeta) {
    DesignFigures figures;
    figures.SampleSize = n;
    figures.Cutpoint = c;
    figures.MeetsAlpha = meetsAlpha;
    figures.MeetsBeta = meetsBeta;
    return figures;
}

}  // namespace

class ExplorerLogicTest : public QObject {
    Q_OBJECT

private slots:
    // The work of a finite-population table is (c + 1)(n + 2) terms per
    // design: 166..499 by 1 with c 0..46 is 1128 x 111723 = 1.26e8, by 2
    // 1128 x 55945 = 6.3e7, by 5 (168..498) 1128 x 22445 = 2.5e7. Larger
    // designs keep 11 sample sizes and thin out the cut-points: n = 1000 by
    // 100 with c 0..320 by 20 takes 3.0e7 terms, n = 3000 by 100 only with
    // c = 480 itself 4.5e7 (by 500: 481 x 31 x 3002).
    void defaultDesignRanges_data() {
        QTest::addColumn<ExplorerTest>("test");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("samples");
        QTest::addColumn<QString>("cutpoints");
        QTest::newRow("binomial: n/2 to 3n/2 by 1, c 0 to 2c")
            << TestOf("90", "95", "5", 100000) << 398 << 27 << "199:597:1" << "0:54:1";
        QTest::newRow("exact, N 500: n by 5, through n")
            << TestOf("90", "95", "5", 500) << 333 << 23 << "168:498:5" << "0:46:1";
        QTest::newRow("odd n") << TestOf("90", "95", "5", 100000) << 333 << 23 << "166:499:1" << "0:46:1";
        QTest::newRow("stops at the population")
            << TestOf("90", "95", "5", 450, FormulaChoice::SimpleBinomial) << 400 << 20 << "200:450:1" << "0:40:1";
        QTest::newRow("population below n: up to n")
            << TestOf("90", "95", "5", 300, FormulaChoice::SimpleBinomial) << 400 << 20 << "200:400:1" << "0:40:1";
        QTest::newRow("c of 0: still a few cut-points")
            << TestOf("90", "95", "5", 100000) << 10 << 0 << "5:15:1" << "0:2:1";
        QTest::newRow("n of 1") << TestOf("90", "95", "5", 100000) << 1 << 0 << "0:1:1" << "0:2:1";
        QTest::newRow("binomial, 21 x 51681 reactor counts by 50, 51 x 51681 by 20")
            << TestOf("90", "85", "2", 100000) << 1000 << 160 << "500:1500:50" << "0:320:1";
        QTest::newRow("exact, N 5000: c by 20")
            << TestOf("90", "85", "2", 5000) << 1000 << 160 << "500:1500:100" << "0:320:20";
        QTest::newRow("exact, N 9999: c alone")
            << TestOf("90", "85", "2", 9999) << 3000 << 480 << "1500:4500:100" << "480:480:1";
    }
    void defaultDesignRanges() {
        QFETCH(ExplorerTest, test);
        QFETCH(int, n);
        QFETCH(int, c);
        QFETCH(QString, samples);
        QFETCH(QString, cutpoints);
        const DesignRangeTexts ranges = DefaultDesignRanges(test, {n, c});
        QCOMPARE(QString::fromStdString(ranges.Samples), samples);
        QCOMPARE(QString::fromStdString(ranges.Cutpoints), cutpoints);
    }

    void defaultPrevalenceRange_data() {
        QTest::addColumn<ExplorerTest>("test");
        QTest::addColumn<QString>("range");
        ExplorerTest diseased = TestOf("90", "95", "", 500);
        diseased.DiseasedTyped = true;
        diseased.Diseased = 10;
        QTest::newRow("5%: to 15 by 0.1") << TestOf("90", "95", "5", 500) << "0:15:0.1";
        QTest::newRow("2%") << TestOf("90", "95", "2", 500) << "0:6:0.04";
        QTest::newRow("above 33.3%: to 100") << TestOf("90", "95", "50", 500) << "0:100:1";
        QTest::newRow("10 of 500 diseased: 2%") << diseased << "0:6:0.04";
        QTest::newRow("refused prevalence") << TestOf("90", "95", "abc", 500) << "0:10:0.1";
        QTest::newRow("prevalence 0") << TestOf("90", "95", "0", 500) << "0:10:0.1";
    }
    void defaultPrevalenceRange() {
        QFETCH(ExplorerTest, test);
        QFETCH(QString, range);
        QCOMPARE(QString::fromStdString(DefaultPrevalenceRange(test)), range);
    }

    void defaultDesignIsTheSmallestCutpointThatMeetsBeta() {
        // 100 units: the smallest c with P(X <= c) >= 0.95, X ~ Bin(100, 0.05).
        int expected = 0;
        while (BinomialUpTo(100, expected, 0.05L) < 0.95L) ++expected;
        QCOMPARE(DefaultDesign(TestOf("90", "95", "5", 500)), (ExplorerDesign{100, expected}));
        QCOMPARE(expected, 9);
        // A smaller population is tested whole.
        int whole = 0;
        while (BinomialUpTo(40, whole, 0.05L) < 0.95L) ++whole;
        QCOMPARE(DefaultDesign(TestOf("90", "95", "5", 40)), (ExplorerDesign{40, whole}));
        // Without a specificity there is no cut-point to find.
        QCOMPARE(DefaultDesign(TestOf("", "", "0", 100)), (ExplorerDesign{100, 0}));
    }

    void openingInputsKeepTheFoundDesign() {
        const ExplorerSeed seed{TestOf("90", "95", "5", 100000), ExplorerDesign{398, 27}};
        const ExplorerInputs inputs = OpeningInputs(seed);
        QCOMPARE(inputs.Design, (ExplorerDesign{398, 27}));
        QVERIFY(inputs.Test == seed.Test);
        QCOMPARE(inputs.SampleRange, "199:597:1");
        QCOMPARE(inputs.CutpointRange, "0:54:1");
        QCOMPARE(inputs.PrevalenceRange, "0:15:0.1");
        QVERIFY(inputs.Compared.empty());
    }

    // The conversions of the main window: Round(N x p / 100) and 100 x D / N
    // with 3 decimals.
    void resolveDerivesTheFieldNotTyped_data() {
        QTest::addColumn<bool>("diseasedTyped");
        QTest::addColumn<QString>("prevalence");
        QTest::addColumn<int>("diseased");
        QTest::addColumn<int>("population");
        QTest::addColumn<QString>("resolvedPrevalence");
        QTest::addColumn<int>("resolvedDiseased");
        QTest::newRow("5% of 500") << false << "5" << 0 << 500 << "5" << 25;
        QTest::newRow("half to even: 0.5% of 100") << false << "0.5" << 0 << 100 << "0.5" << 0;
        QTest::newRow("1.5% of 100") << false << "1.5" << 0 << 100 << "1.5" << 2;
        QTest::newRow("refused prevalence: none diseased") << false << "x" << 7 << 100 << "x" << 0;
        QTest::newRow("7 of 500") << true << "" << 7 << 500 << "1.400" << 7;
        QTest::newRow("no population: no prevalence") << true << "5" << 7 << 0 << "" << 7;
    }
    void resolveDerivesTheFieldNotTyped() {
        QFETCH(bool, diseasedTyped);
        QFETCH(QString, prevalence);
        QFETCH(int, diseased);
        QFETCH(int, population);
        QFETCH(QString, resolvedPrevalence);
        QFETCH(int, resolvedDiseased);
        ExplorerTest test = TestOf("90", "95", prevalence.toStdString(), population);
        test.DiseasedTyped = diseasedTyped;
        test.Diseased = diseased;
        const ResolvedTest resolved = ResolveTest(test);
        QCOMPARE(QString::fromStdString(resolved.PrevText), resolvedPrevalence);
        QCOMPARE(resolved.Diseased, resolvedDiseased);
        QCOMPARE(resolved.Settings.D, resolvedDiseased);
    }

    void smallestMeetingBothPerCutpoint() {
        const std::vector<DesignFigures> designs{
            Figures(100, 1, true, false), Figures(100, 2, true, true),   // c 2: 100
            Figures(110, 1, true, true), Figures(110, 2, true, true),    // c 1: 110
            Figures(120, 1, true, true), Figures(120, 3, false, true),   // c 3: none
            Figures(90, 2, true, true),                                  // c 2: 90 after all
        };
        const std::vector<bool> expected{false, false, true, false, false, false, true};
        QCOMPARE(SmallestMeetingBoth(designs), expected);
        QCOMPARE(SmallestMeetingBoth({}), std::vector<bool>{});
    }

    void staleComputationsEndWithoutFigures() {
        const ExplorerTest test = TestOf("90", "95", "5", 100000);
        const TableFigures table = ComputeTable(test, "100:200", "0:5", [] { return true; });
        QVERIFY(table.Designs.empty());
        QVERIFY(table.Refusal.empty());
        const CurveFigures curves = ComputeCurves(test, {{100, 5}}, "0:10", [] { return true; });
        QVERIFY(curves.Curves.empty());
    }
};

QTEST_APPLESS_MAIN(ExplorerLogicTest)
#include "ExplorerLogicTest.moc"
