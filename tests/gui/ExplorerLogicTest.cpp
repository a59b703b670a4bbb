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
    // A table costs one sweep per sample size, up to its largest cut-point:
    // (c + 1)(n + 11) steps under a finite formula, (c + 1) x 20 under the
    // binomial up to n = 10000, plus 20 a design. N 500, 166..499 by 1 with
    // c 0..46 is 47 x 334 x (332.5 + 31) = 5.7e6 steps. The binomial of
    // 500..1500 with c 0..320 keeps within 100000 designs by 5 (64521). The
    // exact N 5000, same ranges: by 5, 201 x 321 x 1031 = 6.7e7, by 10
    // 3.3e7. N 9999 around 3000 with c 0..960: by 100, 31 x 961 x 3041 =
    // 9.1e7, by 200 (1600..4400) 4.4e7. Thinning the cut-points keeps their
    // largest, and so the work of each sweep, until c stands alone: it
    // bounds the designs (11 binomial sample sizes with c 0..10000 by 1 are
    // 110011 designs), and only c alone takes less work (11 x 1001 x 5021,
    // the coarsest of all and still above the bound, for N 9999 around 5000
    // with c 0..2000: 11 x 2001 x 5041 = 1.1e8).
    void defaultDesignRanges_data() {
        QTest::addColumn<ExplorerTest>("test");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("samples");
        QTest::addColumn<QString>("cutpoints");
        QTest::newRow("binomial: n/2 to 3n/2 by 1, c 0 to 2c")
            << TestOf("90", "95", "5", 100000) << 398 << 27 << "199:597:1" << "0:54:1";
        QTest::newRow("exact, N 500: n by 1")
            << TestOf("90", "95", "5", 500) << 333 << 23 << "166:499:1" << "0:46:1";
        QTest::newRow("odd n") << TestOf("90", "95", "5", 100000) << 333 << 23 << "166:499:1" << "0:46:1";
        QTest::newRow("stops at the population")
            << TestOf("90", "95", "5", 450, FormulaChoice::SimpleBinomial) << 400 << 20 << "200:450:1" << "0:40:1";
        QTest::newRow("population below n: up to n")
            << TestOf("90", "95", "5", 300, FormulaChoice::SimpleBinomial) << 400 << 20 << "200:400:1" << "0:40:1";
        QTest::newRow("c of 0: still a few cut-points")
            << TestOf("90", "95", "5", 100000) << 10 << 0 << "5:15:1" << "0:2:1";
        QTest::newRow("n of 1") << TestOf("90", "95", "5", 100000) << 1 << 0 << "0:1:1" << "0:2:1";
        QTest::newRow("binomial: n by 5, at most 100000 designs")
            << TestOf("90", "85", "2", 100000) << 1000 << 160 << "500:1500:5" << "0:320:1";
        QTest::newRow("exact, N 5000: n by 10")
            << TestOf("90", "85", "2", 5000) << 1000 << 160 << "500:1500:10" << "0:320:1";
        QTest::newRow("exact, N 9999: n by 200")
            << TestOf("90", "85", "2", 9999) << 3000 << 480 << "1600:4400:200" << "0:960:1";
        QTest::newRow("binomial, 11 x 10001 designs: c by 2")
            << TestOf("90", "85", "2", 1000000) << 50000 << 5000 << "25000:75000:5000" << "0:10000:2";
        QTest::newRow("exact, N 9999, 11 x 2001 x 5021 steps: c alone")
            << TestOf("90", "85", "2", 9999) << 5000 << 1000 << "2500:7500:500" << "1000:1000:1";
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

    // The curves are computed together: designs of one n share a sweep a
    // prevalence and count once; designs of other sample sizes add up. At N
    // 9999, 31 prevalences of (9999, 2500) take 31 x (2501 x 10010 + 20) =
    // 7.8e8 steps, and (9998, 2500) as much again.
    void curvesOfAllTheDesignsShareOneWorkBound() {
        const ExplorerTest test = TestOf("90", "95", "5", 9999);
        const std::string prevalences = "0:0.3:0.01";  // few diseased: quick to compute
        const CurveFigures shared = ComputeCurves(test, {{9999, 2500}, {9999, 2400}}, prevalences, {});
        QCOMPARE(QString::fromStdString(shared.Refusal), QString());
        QCOMPARE(shared.Curves.size(), std::size_t{2});
        const CurveFigures apart = ComputeCurves(test, {{9999, 2500}, {9998, 2500}}, prevalences, {});
        QCOMPARE(QString::fromStdString(apart.Refusal),
                 "Compared design n = 9998, c = 2500: Prevalence: the curve takes more than 1000000000 terms "
                 "to evaluate; fewer prevalences or a smaller design");
        QVERIFY(apart.Curves.empty());
    }

    // The sums are shared across a table's cut-points and a curve's designs,
    // but newer inputs still end them between rows and between prevalences,
    // not only before they start.
    void staleChecksAreAskedWithinTheSweeps() {
        const ExplorerTest test = TestOf("90", "95", "5", 100000);
        const std::vector<ExplorerDesign> designs{{100, 5}, {100, 7}, {120, 5}};
        int asked = 0;
        const StaleCheck counting = [&asked] { return ++asked, false; };
        QCOMPARE(ComputeTable(test, "100:110", "0:5", counting).Designs.size(), std::size_t{66});
        QVERIFY(asked >= 66);  // before each row
        asked = 0;
        QCOMPARE(ComputeCurves(test, designs, "0:10", counting).Curves.size(), std::size_t{3});
        QVERIFY(asked >= 22);  // 11 prevalences for each of the two sample sizes

        // Stale from the third question on: no figures, and no more than a
        // question or two after it.
        const StaleCheck staleFromThird = [&asked] { return ++asked >= 3; };
        asked = 0;
        QVERIFY(ComputeTable(test, "100:110", "0:5", staleFromThird).Designs.empty());
        QVERIFY(asked <= 4);
        asked = 0;
        QVERIFY(ComputeCurves(test, designs, "0:10", staleFromThird).Curves.empty());
        QVERIFY(asked <= 4);
    }
};

QTEST_APPLESS_MAIN(ExplorerLogicTest)
#include "ExplorerLogicTest.moc"
