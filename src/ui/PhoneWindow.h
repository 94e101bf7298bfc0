#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

/// The application's one window, shaped like a phone. What a phone shows in windows of their own are layers in it.
class PhoneWindow : public QWidget {
    Q_OBJECT

public:
    /// From back to front.
    enum class Layer { Root, Login, Guide, Alert, Toast };

    PhoneWindow();
    ~PhoneWindow() override;

    /// The newest window; null when there is none.
    static PhoneWindow* keyWindow();

    /// Adopts the view and shows it over the whole window, in front of the others of its layer. Delete it to remove it.
    void present(QWidget* view, Layer layer);
    /// The foremost visible view that takes input.
    QWidget* frontView() const;
    /// Takes the keyboard focus from whatever has it.
    void endEditing();
    /// Enter in a text field: the focus goes on to the next field of the front layer, or after the last one the
    /// layer's button for Enter is pressed. False when neither is there.
    bool enterFrom(QWidget* field);
    /// Where the keyboard's focus is, or, while the window itself holds it, the view it last left for the window: a
    /// field that a loading view took it from, say.
    QWidget* focusToRestore() const;

    /// Holds the work that the launch starts (`launchHold`) until this window has drawn its first frame, or has been
    /// hidden, or is not drawn within a while of being shown. Destroyed before that, the window drops the work.
    void holdWorkUntilFirstFrame();
    /// Releases the held work now.
    void releaseHeldWork();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Presented {
        QPointer<QWidget> view;
        Layer layer;
    };

    std::vector<Presented> presented;
    QPointer<QWidget> focusLeft;
    bool tabIsDown = false;
    bool holdsWork = false;
    bool isReleaseDue = false;
};
