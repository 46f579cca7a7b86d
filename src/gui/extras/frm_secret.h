#pragma once
// frmSecret: the hidden window behind the about tab. A borderless, modal window whose
// elliptic outline keeps shrinking and growing while its congratulation pulses between
// white and black. Escape closes it.

#include <QDialog>
#include <cstdint>

class QLabel;
class QTimer;

namespace qw::gui {

class FrmSecret : public QDialog {
    Q_OBJECT
  public:
    explicit FrmSecret(QWidget* parent = nullptr);

    // Timer ticks; public so that the animation can be stepped without waiting.
    void OnShrinkTimer();
    void OnGrowTimer();
    void OnPulseTimer();

    int Inset() const { return inset_; }
    // The ellipse the window shows for the current inset, in window pixels.
    QRect OutlineRect() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void SetOutline();

    QLabel* lblSecretText1 = nullptr;
    QLabel* lblSecretText2 = nullptr;
    QLabel* imgLeft = nullptr;
    QLabel* imgRight = nullptr;
    QTimer* tmrShrink = nullptr;
    QTimer* tmrGrow = nullptr;
    QTimer* tmrPulse = nullptr;

    QRect textBand_;  // where the texts stand; no stars there

    int inset_ = 160;
    std::int16_t brightness_ = 0;
    std::int16_t step_ = 0;
};

}  // namespace qw::gui
