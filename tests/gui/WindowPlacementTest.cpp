// Where a results window opens beside the main window that owns it, worked
// out by hand for screens with room beside the owner, with room only below
// it, and too small for both: a 532 x 377 frame beside a 528 x 430 owner.

#include <QTest>

#include "WindowPlacement.h"

Q_DECLARE_METATYPE(QList<QRect>)

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placeBesideOwner_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QList<QRect>>("inSight");
        QTest::addColumn<QPoint>("expected");
        const QSize owner(528, 430);
        // The iteration list and the sensitivity of a main window at (248, 183).
        const QList<QRect> listAndSensitivity{{265, 303, 193, 201}, {609, 295, 121, 21}};
        QTest::newRow("room on the right: beside it, level with its top")
            << QRect(0, 0, 1920, 1080) << QRect({696, 325}, owner) << QList<QRect>{} << QPoint(1224, 325);
        QTest::newRow("room only on the left")
            << QRect(0, 0, 1920, 1080) << QRect({1300, 325}, owner) << QList<QRect>{} << QPoint(768, 325);
        QTest::newRow("a second screen on the right")
            << QRect(1920, 0, 1920, 1080) << QRect({2616, 325}, owner) << QList<QRect>{} << QPoint(3144, 325);
        QTest::newRow("a tall screen: below it, at its left edge")
            << QRect(0, 0, 800, 1280) << QRect({136, 425}, owner) << QList<QRect>{} << QPoint(136, 855);
        // 1024 x 768: clear of the list and of the sensitivity, the least of
        // the owner covered is at the screen's bottom right corner.
        QTest::newRow("no room: the list and the sensitivity stay in sight")
            << QRect(0, 0, 1024, 768) << QRect({248, 183}, owner) << listAndSensitivity << QPoint(492, 391);
        QTest::newRow("no room, nothing to keep in sight: the corner that covers least")
            << QRect(0, 0, 1024, 768) << QRect({248, 183}, owner) << QList<QRect>{} << QPoint(492, 0);
        QTest::newRow("a screen smaller than the window: its top left corner")
            << QRect(0, 0, 500, 300) << QRect({0, 0}, QSize(400, 250)) << QList<QRect>{} << QPoint(0, 0);
    }
    void placeBesideOwner() {
        QFETCH(QRect, screen);
        QFETCH(QRect, owner);
        QFETCH(QList<QRect>, inSight);
        QFETCH(QPoint, expected);
        const QSize frame(532, 377);
        const QRect place = PlaceBesideOwner(screen, owner, inSight, frame);
        QCOMPARE(place, QRect(expected, frame));
    }
};

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
