#pragma once

#include "ui/Button.h"
#include "ui/Hairline.h"

class KWNavigationController;

/// Selects a screen's constructor for being opened by a notification or the launch advertisement.
struct ForJump {};

/// The base of every screen: a status strip, a navigation bar with back button and title, and the content view.
/// Build subviews in the constructor, into `contentView`. The hooks follow the screen's visibility, wherever it is.
class KWViewController : public View {
    Q_OBJECT

public:
    explicit KWViewController(const QString& title = {});
    explicit KWViewController(ForJump, const QString& title = {});

    QString title() const { return titleLabel->text(); }
    void setTitle(const QString& title);
    void setIsNavigationBottomLineHidden(bool hidden);
    /// Colours the status strip and the bar.
    void setNavigationBarColor(const QColor& color);
    /// Without the strip and the bar the content view covers the whole screen.
    void setNavigationBarHidden(bool hidden);
    /// Added to the bar on first use; its taps call rightBarButtonPressed().
    Button* rightBarButton();
    /// Reports the screen's appearing and disappearing to analytics under this name.
    void setAnalyticsPage(const QString& name) { analyticsPage = name; }

    /// Covers the content view with a spinner, which also goes away when the awaited reply is dropped.
    void showLoadingView();
    void hideLoadingView();
    /// Hides the spinner after a load that failed. Until the next showLoadingView(), the empty views of the content
    /// view say why, and offer the retry, in place of saying that there is nothing.
    void failLoadingView(const QString& reason, std::function<void()> retry);
    /// These two cover the content view. There is at most one of each.
    void showNodataWithNoWifi();
    void showNodataWith(const QString& text);
    void hideNodata();
    /// Takes the keyboard focus from the screen's text fields.
    void endEditing();

    /// The stack that the screen, or the screen it is embedded in, lies on; null when there is none.
    KWNavigationController* navigationController() const;
    /// Pushes a screen on this screen's stack, animated.
    void push(KWViewController* screen);
    /// The back button's and Esc's action; pops the screen unless overridden.
    virtual void backAction();

    View* const statusBarView;
    View* const navigationBar;
    Button* const backButton;
    Label* const titleLabel;
    View* const contentView;

    /// Tells a screen opened by a jump to fetch fresh data.
    bool shouldGetNewScore = false;
    /// Whether dragging to the right pops the screen.
    bool isBackGestureEnabled = true;

protected:
    /// Once, just before the first viewWillAppear(), when the screen has its size and its stack.
    virtual void viewDidLoad() {}
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}
    virtual void rightBarButtonPressed() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class KWNavigationController;
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    void beginAppearanceTransition(bool appearing);
    void endAppearanceTransition();
    void showNotice(QPointer<QWidget>& slot, QWidget* notice);

    Button* m_rightBarButton = nullptr;
    QPointer<QWidget> noWifiView;
    QPointer<QWidget> nodataLabel;
    QString analyticsPage;
    Appearance appearance = Appearance::Disappeared;
    bool isLoaded = false;
    /// While it slides, the stack says when the transition ends.
    bool isSliding = false;
};

/// The screen that a view is part of; null when there is none.
KWViewController* screenOf(const QWidget* view);
