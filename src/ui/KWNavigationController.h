#pragma once

#include "ui/Animation.h"
#include "ui/KWViewController.h"

#include <deque>

/// A stack of screens that slide in from the right. It owns them, and deletes a screen once it has been popped.
class KWNavigationController : public View, public DragTarget, public BackHandler {
    Q_OBJECT

public:
    /// The root screen's back button is hidden.
    explicit KWNavigationController(KWViewController* root);

    /// From the root to the top.
    const QList<KWViewController*>& viewControllers() const { return stack; }
    KWViewController* rootViewController() const { return stack.first(); }
    KWViewController* topViewController() const { return stack.last(); }
    /// The screen directly under the given one; null for the root.
    KWViewController* viewControllerBelow(const KWViewController* screen) const;
    /// The uppermost screen of that class; null when there is none.
    template<class Screen>
    Screen* find() const
    {
        const auto found =
            std::find_if(stack.rbegin(), stack.rend(), [](auto* screen) { return dynamic_cast<Screen*>(screen); });
        return found == stack.rend() ? nullptr : static_cast<Screen*>(*found);
    }

    void pushViewController(KWViewController* screen, bool animated = true);
    /// The root is never popped.
    void popViewController(bool animated = true);
    void popToViewController(KWViewController* screen, bool animated = true);
    void popToRootViewController(bool animated = true);

    /// Adopts a bar of fixed height, such as the tab bar, that lies under the root screen and slides away with it.
    /// A bar is with one stack at a time: handing it to another takes it from this one.
    void setBottomBar(QWidget* bar);

    bool handleBack() override;
    bool beginDrag(const QPoint& start, const QPoint& direction) override;
    void dragMoved(const QPoint& translation) override;
    void dragEnded(const QPointF& velocity) override;

    /// False switches the drag that pops a screen off for the whole stack.
    bool isBackGestureEnabled = true;

signals:
    void topViewControllerChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The two screens of a slide; `cover` is how much of the width the upper one takes.
    struct Slide {
        KWViewController* lower = nullptr;
        KWViewController* upper = nullptr;
        qreal cover = 0;
    };

    void change(std::function<void()> operation);
    void adopt(KWViewController* screen);
    void beginSlide(KWViewController* lower, KWViewController* upper, bool pushing);
    void runSlide(bool upperStays, bool animated);
    void endSlide(bool upperStays);
    void placeScreens();
    void place(KWViewController* screen, int x);

    QList<KWViewController*> stack;
    QPointer<QWidget> bottomBar;
    View* shade;
    View* shield;
    Slide slide;
    Animation sliding;
    std::deque<std::function<void()>> pendingChanges;
    bool isSwiping = false;
    bool isChanging = false;
};
