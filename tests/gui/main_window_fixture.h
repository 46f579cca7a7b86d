#pragma once
// A main window started the way the program starts it, with a frozen clock, scripted
// dialogs and a settings file of its own.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "gui/app/frm_main.h"
#include "gui/app/startup.h"
#include "gui/common/app_context.h"
#include "gui/common/date_line_edit.h"
#include "gui/common/filtered_line_edit.h"
#include "gui/common/settings_store.h"
#include "gui/difference/diff_tab.h"
#include "gui/difference/frm_history.h"
#include "gui/difference/frm_overview_diff.h"
#include "gui/difference/result_line_edit.h"
// GCC at -O3 takes the optional answers of the scripted dialogs for uninitialised.
#include "gui/support/keyboard_user.h"
#include "gui/support/scripted_dialogs.h"

namespace qw::gui::test {

// 15.06.2010 10:00, a Tuesday.
inline QDateTime FixedNow() {
    return QDateTime(QDate(2010, 6, 15), QTime(10, 0));
}

// Removes the settings file so that the next start finds an empty store.
inline void ForgetSettings() {
    const QString file = SettingsStore().FileName();
    QFile::remove(file);
}

inline void WriteSettings(
    std::initializer_list<std::tuple<const char*, const char*, const char*>> values) {
    SettingsStore store;
    for (const auto& [section, key, value] : values) {
        store.Write(QString::fromUtf8(section), QString::fromUtf8(key), QString::fromUtf8(value));
    }
    store.Sync();
}

inline QString ReadSetting(const char* section, const char* key) {
    return SettingsStore().Read(QString::fromUtf8(section), QString::fromUtf8(key),
                                QStringLiteral("<missing>"));
}

// The control of this type and object name below `root`; a missing one ends the test run.
template <typename W>
W* Find(QWidget* root, const char* name) {
    W* widget = root->findChild<W*>(QString::fromUtf8(name));
    if (widget == nullptr) qFatal("no control named %s", name);
    return widget;
}

// The radio button of a mode of the difference tab: 0 "bis", 1 "plus", 2 "minus".
inline QRadioButton* ModeButton(QWidget* tab, int mode) {
    return Find<QRadioButton>(tab, QStringLiteral("optDiff_%1").arg(mode).toUtf8().constData());
}

// Replaces the text of a field as the user would: a click into it, select all, delete, and
// every key to whatever has the focus then.
inline void TypeInto(QLineEdit* field, const QString& text) {
    ClickOn(field);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Backspace);
    Type(text);
}

struct Started {
    ScriptedDialogs dialogs;
    std::unique_ptr<FrmMain> window;
    bool ok = false;

    Started() {
        SetNowForTesting(FixedNow());
        window = std::make_unique<FrmMain>();
        ok = RunStartupSequence(*window);
    }
    DiffTab& tab() { return *window->diffTab(); }
    QString Field(const char* name) { return Find<QLineEdit>(window.get(), name)->text(); }
    bool IsRed(const char* name) { return Find<ResultLineEdit>(window.get(), name)->IsRed(); }
    // Types both dates and presses "Berechnen".
    void Calculate(const QString& start, const QString& end) {
        TypeInto(Find<DateLineEdit>(&tab(), "txtDatum1"), start);
        TypeInto(Find<DateLineEdit>(&tab(), "txtDatum2"), end);
        QTest::mouseClick(Find<QPushButton>(&tab(), "cmdCalc"), Qt::LeftButton);
    }
};

// Where tests put the files they write and the screenshots.
inline QString TestDir() {
    QString dir = qEnvironmentVariable("QW_TEST_TMP");
    if (dir.isEmpty()) dir = QDir::tempPath() + QStringLiteral("/qw_gui_tests");
    QDir().mkpath(dir);
    return dir;
}

// The part of a window's screenshot that shows one of its controls.
inline QImage PictureOf(const QPixmap& screenshot, QWidget* window, QWidget* control) {
    const qreal ratio = screenshot.devicePixelRatio();
    const QRect area(control->mapTo(window, QPoint(0, 0)) * ratio, control->size() * ratio);
    return screenshot.toImage().copy(area);
}

template <typename Test>
int CountPixels(const QImage& picture, Test test) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) count += test(picture.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

inline bool IsRedInk(const QColor& c) {
    return c.red() > 150 && c.green() < 100 && c.blue() < 100;
}
inline bool IsDarkInk(const QColor& c) {
    return c.lightness() < 100;
}

}  // namespace qw::gui::test
