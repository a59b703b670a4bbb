// The confidence of freedom of the explorer without a window: what its tab
// opens with, which design and count it asks about, and the sentences above
// its plot, against the closed formula of a perfectly specific survey.

#include <QTest>

#include <cmath>

#include "ExplorerConfidence.h"

using namespace Absentia;

Q_DECLARE_METATYPE(Absentia::ExplorerSeed)
Q_DECLARE_METATYPE(Absentia::ConfidenceTabInputs)

namespace {

ExplorerTest TestOf(const std::string& spec) {
    return {.SensText = "90", .SpecText = spec, .PrevText = "5", .Population = 100000};
}

ConfidenceTabInputs ExactCount(int64_t x) {
    ConfidenceTabInputs inputs;
    inputs.Basis = OutcomeBasis::ReactorCount;
    inputs.Reactors = x;
    return inputs;
}

QString Fixed6(long double value) { return QString::number(double(value), 'f', 6); }

}  // namespace

class ExplorerConfidenceTest : public QObject {
    Q_OBJECT

private slots:
    void openingInputs_data() {
        QTest::addColumn<ExplorerSeed>("seed");
        QTest::addColumn<ConfidenceTabInputs>("expected");
        ConfidenceTabInputs declaredAtBoundary;
        declaredAtBoundary.Reactors = 27;
        QTest::newRow("before any search: declared free")
            << ExplorerSeed{TestOf("95"), std::nullopt, false} << ConfidenceTabInputs{};
        QTest::newRow("after a search: declared free, x offered at c")
            << ExplorerSeed{TestOf("95"), ExplorerDesign{398, 27}, false} << declaredAtBoundary;
        QTest::newRow("after an analysis: its exact count")
            << ExplorerSeed{TestOf("95"), ExplorerDesign{398, 30}, true} << ExactCount(30);
    }
    void openingInputs() {
        QFETCH(ExplorerSeed, seed);
        QFETCH(ConfidenceTabInputs, expected);
        const ConfidenceTabInputs inputs = OpeningConfidenceInputs(seed);
        QVERIFY(inputs == expected);
        QCOMPARE(inputs.Periods, 10);
        QCOMPARE(inputs.PriorText, "0.5");
    }

    // Declared free asks about the design's cut-point, whatever x the tab holds.
    void requestReadsTheCountOfItsBasis() {
        ConfidenceTabInputs declared = ExactCount(5);
        declared.Basis = OutcomeBasis::DeclaredFree;
        const ConfidenceRequest free = ConfidenceRequestOf(TestOf("95"), {398, 27}, declared);
        QCOMPARE(free.SampleSize, 398);
        QCOMPARE(free.Outcome.Count, 27);
        QVERIFY(free.Outcome.Basis == OutcomeBasis::DeclaredFree);
        const ConfidenceRequest exact = ConfidenceRequestOf(TestOf("95"), {398, 27}, ExactCount(5));
        QCOMPARE(exact.Outcome.Count, 5);
        QVERIFY(exact.Outcome.Basis == OutcomeBasis::ReactorCount);
        QCOMPARE(exact.Settings.D, 5000);
    }

    // Specificity 100%: SpH = 1 and SeH = 1 - (1 - 0.05 x 0.9)^30; from the
    // prior 0.5 without introduction the odds of freedom grow by 1 / (1 - SeH)
    // a period, so the target 0.95 (odds 19) takes ln 19 / -ln(1 - SeH)
    // periods, rounded up, and the confidence tends to 1.
    void summaryOfAPerfectlySpecificSurvey() {
        const ConfidenceFigures figures = ComputeConfidence(TestOf("100"), {30, 0}, {});
        QVERIFY(figures.Answer.Refusal.empty());
        const long double missed = std::pow(1.0L - 0.05L * 0.9L, 30);
        const auto periods = static_cast<int>(std::ceil(std::log(19.0L) / -std::log(missed)));
        QCOMPARE(periods, 3);
        const QString expected = QString("Declared free: 0 or fewer reactors among 30. Herd-level sensitivity "
                                         "%1, herd-level specificity 1.000000; the survey raises the "
                                         "confidence.\nEquilibrium 1.000000. Target 0.95: reached after 3 periods.")
                                     .arg(Fixed6(1.0L - missed));
        QCOMPARE(QString::fromStdString(ConfidenceSummary(figures)), expected);
        QCOMPARE(figures.Target, 0.95);
        QCOMPARE(QString::fromStdString(TargetMarkText(figures)), "target 0.95");
        QCOMPARE(QString::fromStdString(EquilibriumMarkText(figures)), "equilibrium 1.000000");
        // The first period: pi / (1 - (1 - pi) SeH) with pi = 0.5.
        QCOMPARE(QString::fromStdString(ConfidencePeriodText(figures.Answer.Course.Periods.front())),
                 "period 1: discounted prior 0.500000, confidence " +
                     Fixed6(0.5L / (1.0L - 0.5L * (1.0L - missed))));
    }

    // With a perfectly specific test, one reactor can only come from a
    // diseased population: P(1 | free) = 0, the confidence drops to 0 and
    // stays there.
    void summaryOfACountThatLowers() {
        const ConfidenceFigures figures = ComputeConfidence(TestOf("100"), {30, 0}, ExactCount(1));
        QVERIFY(figures.Answer.Refusal.empty());
        const long double q = 0.05L * 0.9L;
        const long double ifDiseased = 30 * q * std::pow(1.0L - q, 29);
        const QString expected = QString("Exactly 1 reactor among 30. P(1 | free) 0, P(1 | diseased) %1; "
                                         "the survey lowers the confidence.\nEquilibrium 0.000000. Target "
                                         "0.95: never reached.")
                                     .arg(QString::number(double(ifDiseased), 'g', 6));
        QCOMPARE(QString::fromStdString(ConfidenceSummary(figures)), expected);
    }

    void refusalsCarryTheirReason() {
        ConfidenceTabInputs none;
        none.Periods = 0;
        const ConfidenceFigures refused = ComputeConfidence(TestOf("95"), {398, 27}, none);
        QCOMPARE(QString::fromStdString(refused.Answer.Refusal), "Periods: must be between 1 and 1000");
        QVERIFY(refused.Answer.Course.Periods.empty());
        const ConfidenceFigures tooMany = ComputeConfidence(TestOf("95"), {398, 27}, ExactCount(399));
        QCOMPARE(QString::fromStdString(tooMany.Answer.Refusal),
                 "Number of positive reactors: must not exceed the sample size");
    }
};

QTEST_APPLESS_MAIN(ExplorerConfidenceTest)
#include "ExplorerConfidenceTest.moc"
