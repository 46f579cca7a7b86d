// The hidden window: opened by a double click on the invisible Image2 only, modal, an
// elliptic outline that shrinks and grows, a pulsing text, and Escape to leave.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "gui/app/about_tab.h"
#include "gui/app/frm_main.h"
#include "gui/common/app_context.h"
#include "gui/extras/frm_secret.h"

using namespace qw::gui;

namespace {

// The main window creates the hidden window itself, so the tests have no pointer to it and search
// the top-level widgets instead. A window that exists but is not visible does not count, and null
// means none is open.
FrmSecret* OpenSecret() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* secret = qobject_cast<FrmSecret*>(widget);
            secret != nullptr && secret->isVisible()) {
            return secret;
        }
    }
    return nullptr;
}

// The outline is an ellipse inside its box: the middle and the ends of both axes are in,
// the box's corners are out, and nothing outside the box is shown.
void VerifyEllipticOutline(const FrmSecret& secret) {
    const QRegion mask = secret.mask();
    QVERIFY2(!mask.isEmpty(), "an empty mask would show the whole rectangle");
    const QRect box = secret.OutlineRect();
    QVERIFY(QRect(0, 0, secret.width(), secret.height()).contains(mask.boundingRect()));
    QVERIFY(mask.contains(secret.rect().center()));
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(secret.width() - 1, secret.height() - 1)));
    // The finer checks need a box of some size. In a box 5 pixels wide and high, the top left
    // corner plus (2, 2) is already the centre, which belongs to the ellipse.
    if (box.width() > 40 && box.height() > 40) {
        // The mask grown by one pixel must cover the box shrunk by one, so the ellipse may fall
        // short of its box by at most two pixels on a side.
        QCOMPARE(mask.boundingRect().adjusted(-1, -1, 1, 1).contains(box.adjusted(1, 1, -1, -1)),
                 true);
        QVERIFY(!mask.contains(box.topLeft() + QPoint(2, 2)));
        QVERIFY(!mask.contains(box.bottomRight() - QPoint(2, 2)));
        QVERIFY(mask.contains(QPoint(box.center().x(), box.top() + 3)));
        QVERIFY(mask.contains(QPoint(box.left() + 3, box.center().y())));
    }
}

}  // namespace

// The first two tests open the window through the main window, as a user does. The others build a
// FrmSecret directly and call its timer slots by hand. They process no events in between, so the
// real timers add no steps and the values can be checked exactly.
class TestSecret : public QObject {
    Q_OBJECT
  private slots:
    void init() { SetAppLanguage(qw::Language::German); }
    // Runs after each test, also when a failed check ended it early. A hidden window left open
    // would be found by the next OpenSecret and, being modal, would block input to other windows.
    void cleanup() {
        if (FrmSecret* secret = OpenSecret()) delete secret;
    }

    void opensOnDoubleClickOnly() {
        FrmMain window;
        window.show();
        window.Tabs()->setCurrentIndex(FrmMain::kAboutTab);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* image = window.findChild<QLabel*>(QStringLiteral("Image2"));
        QVERIFY(image != nullptr);

        // The single click comes first, while no hidden window exists yet, so that the null result
        // means something.
        QTest::mouseClick(image, Qt::LeftButton);
        QVERIFY(OpenSecret() == nullptr);
        QTest::mouseDClick(image, Qt::LeftButton);
        FrmSecret* secret = OpenSecret();
        QVERIFY(secret != nullptr);
        QVERIFY(secret->isModal());
        QCOMPARE(QApplication::activeModalWidget(), secret);
        QVERIFY(secret->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(secret->size(), QSize(397, 310));
        // Centred over the main window, give or take the main window's frame.
        QVERIFY((secret->frameGeometry().center() - window.frameGeometry().center())
                    .manhattanLength() <= 6);
        QCOMPARE(secret->findChild<QLabel*>(QStringLiteral("lblSecretText1"))->text(),
                 QStringLiteral("Congratulations, you've found the easter egg"));
        QCOMPARE(secret->findChild<QLabel*>(QStringLiteral("lblSecretText2"))->text(),
                 QStringLiteral("Press \"Esc\" to exit this window!"));
    }

    void escapeClosesItAndNothingElseDoes() {
        FrmMain window;
        window.show();
        window.Tabs()->setCurrentIndex(FrmMain::kAboutTab);
        QTest::mouseDClick(window.findChild<QLabel*>(QStringLiteral("Image2")), Qt::LeftButton);
        // A QPointer turns null when its object is destroyed, which lets the end of the test see
        // the deletion. A plain pointer would be left dangling.
        QPointer<FrmSecret> secret = OpenSecret();
        QVERIFY(secret != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(secret));

        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Q}) {
            QTest::keyClick(secret, key);
            QVERIFY(secret->isVisible());
        }
        QTest::keyClick(secret, Qt::Key_Escape);
        // Retries while events are processed, since the object may be deleted only after the key
        // has been handled.
        QTRY_VERIFY(secret.isNull());  // closed and gone
        // Escape in the hidden window is not Escape in the main window.
        QVERIFY(window.isVisible());
        QCOMPARE(window.Tabs()->currentIndex(), int(FrmMain::kAboutTab));
    }

    void outlineShrinksAndGrowsAsAnEllipse() {
        FrmSecret secret;
        // The inset is the gap between window and outline, so a smaller inset means a larger
        // ellipse: while tmrShrink runs, the visible shape grows.
        QCOMPARE(secret.Inset(), 160);
        VerifyEllipticOutline(secret);
        auto* shrink = secret.findChild<QTimer*>(QStringLiteral("tmrShrink"));
        auto* grow = secret.findChild<QTimer*>(QStringLiteral("tmrGrow"));
        auto* pulse = secret.findChild<QTimer*>(QStringLiteral("tmrPulse"));
        QVERIFY(shrink->isActive() && pulse->isActive() && !grow->isActive());
        QCOMPARE(shrink->interval(), 1);

        // 160 down to 1, then up to 170, then down again; elliptic at every step.
        int lowest = secret.Inset();
        // OnShrinkTimer stops its own timer at the turning point, and that ends the loop. The slot
        // must therefore keep its timer's state right even when it is called by hand.
        while (shrink->isActive()) {
            secret.OnShrinkTimer();
            lowest = std::min(lowest, secret.Inset());
            VerifyEllipticOutline(secret);
        }
        QCOMPARE(lowest, 1);
        QVERIFY(grow->isActive());
        int highest = secret.Inset();
        while (grow->isActive()) {
            secret.OnGrowTimer();
            highest = std::max(highest, secret.Inset());
            VerifyEllipticOutline(secret);
        }
        // The way back goes past the 160 of the start, so only the first run begins there. Later
        // ones begin at 170.
        QCOMPARE(highest, 170);
        QVERIFY(shrink->isActive());
        // One further step takes the inset from 170 to 169, which shows that the direction has
        // really turned.
        secret.OnShrinkTimer();
        QCOMPARE(secret.Inset(), 169);
    }

    void textPulsesBetweenWhiteAndBlack() {
        FrmSecret secret;
        auto* text = secret.findChild<QLabel*>(QStringLiteral("lblSecretText1"));
        // Reads the palette anew at each call, because the pulse changes it between the checks.
        auto colour = [&] { return text->palette().color(QPalette::WindowText); };
        secret.OnPulseTimer();
        QCOMPARE(colour(), QColor(255, 255, 255));
        // The first tick gave 255, and each of these 255 ticks takes one off, down to 0. The next
        // tick stays at 0 while the direction turns, and the one after it gives 1.
        for (int i = 0; i < 255; ++i) secret.OnPulseTimer();
        QCOMPARE(colour(), QColor(0, 0, 0));
        secret.OnPulseTimer();
        QCOMPARE(colour(), QColor(0, 0, 0));  // at black the direction turns
        secret.OnPulseTimer();
        QCOMPARE(colour(), QColor(1, 1, 1));
    }

    // At its widest the outline shows the congratulation and hides the window's corners.
    void widestOutlineShowsTheText() {
        FrmSecret secret;
        // 160 less 159 steps is an inset of 1, the smallest one. A further step would be the turn.
        for (int i = 0; i < 159; ++i) secret.OnShrinkTimer();  // the widest outline
        // The two pictures stay in this folder after the test, so that they can be looked at.
        const QString folder = qEnvironmentVariable("QW_TEST_TMP", QDir::tempPath());
        QDir().mkpath(folder);
        // grab() paints the full rectangle and ignores the mask, so the outline has to be applied
        // by hand below.
        QPixmap picture = secret.grab();
        QVERIFY(picture.save(folder + QStringLiteral("/secret_full.png")));
        // What the user sees: the picture inside the outline.
        QPixmap seen(picture.size());
        // Grey marks what the outline hides: a pixel that is still grey after the clipped drawing
        // was outside the mask.
        seen.fill(Qt::gray);
        QPainter painter(&seen);
        painter.setClipRegion(secret.mask());
        painter.drawPixmap(0, 0, picture);
        // The painter must let go of the pixmap before it is saved and converted.
        painter.end();
        QVERIFY(seen.save(folder + QStringLiteral("/secret_outline.png")));
        const QImage shown = seen.toImage();
        const qreal ratio = picture.devicePixelRatio();
        const QColor hidden = QColor(Qt::gray);
        for (const char* name : {"lblSecretText1", "lblSecretText2"}) {
            const QPoint centre =
                secret.findChild<QLabel*>(QLatin1String(name))->geometry().center();
            // Only the pixel at the middle of each label is looked at, so this shows that the
            // outline reaches the text, not that the whole line fits.
            QVERIFY2(shown.pixelColor(centre * ratio) != hidden, name);
        }
        QCOMPARE(shown.pixelColor(0, 0), hidden);
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), hidden);
    }
};

QTEST_MAIN(TestSecret)
#include "test_secret.moc"
