#pragma once
// The about tab: name and version, the maker's notice, three notes, the black panel with
// its fading texts, the link to the maker's web site and the update check.

#include <QRandomGenerator>
#include <QWidget>
#include <cstdint>

#include "engine/core/date.h"

class QLabel;
class QPushButton;
class QTimer;

namespace qw::gui {

class FrmMain;
class CtlAutoUpdate;

class AboutTab : public QWidget {
    Q_OBJECT
  public:
    explicit AboutTab(FrmMain* main, QWidget* parent = nullptr);

    void ApplyCaptions();
    // Called by the main window when this tab becomes current (true) or stops being it:
    // focus and the tab-bound timers.
    void OnTabActivated(bool active);

    // One tick of tmrAboutText: the fading label one step brighter or darker, and a new
    // text at a new place whenever it has faded to black.
    void OnAboutTextTimer();

    CtlAutoUpdate* updater() const { return ctlAutoUpdate; }
    int FadeBrightness() const { return brightness_; }
    int FadeStep() const { return step_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QStringList AboutTextPool() const;
    void PlaceFadingText();
    void OpenHomePage();
    void OpenSecretWindow();
    void CheckForUpdate();

    FrmMain* main_;
    QLabel* lblVersion = nullptr;
    QLabel* lblBuild = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* lblMaker = nullptr;
    QLabel* lblAbout1 = nullptr;
    QLabel* lblAbout2 = nullptr;
    QLabel* lblAbout3 = nullptr;
    QWidget* fraAboutText = nullptr;  // holds the panel and the label that fades on it
    QLabel* lblBlack = nullptr;
    QLabel* lblFind = nullptr;
    QLabel* lblHomepage = nullptr;
    QPushButton* cmdCheckForUpdate = nullptr;
    QTimer* tmrAboutText = nullptr;
    CtlAutoUpdate* ctlAutoUpdate = nullptr;

    // Fade state, kept for the whole run: step 0 until the first tick.
    std::int16_t brightness_ = 0;
    std::int16_t step_ = 0;
    QRandomGenerator random_;
};

}  // namespace qw::gui
