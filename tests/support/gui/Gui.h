#pragma once

#include "support/Testing.h"

#include <QWidget>

#include <source_location>

/// Drives the key window as a user would. Everything goes through the window, so whatever lies in front gets the input.
/// A view that cannot be found or reached throws `gui::Failure`, which fails the test with its message.
namespace gui {

using Where = std::source_location;
using Match = std::function<bool(QWidget*)>;

struct Failure : std::runtime_error {
    Failure(const QString& message, const Where& where);
};

/// Runs queued events until layouts have settled.
void settle();

/// The visible views below `scope` that match, front layer first and otherwise in reading order. Without a scope the
/// whole window is searched. Views scrolled out of sight count; table rows that are not built do not.
QWidgetList visibleViews(const Match& matches, QWidget* scope = nullptr);
/// The first of them, waiting for it to appear and scrolling through tables to find it. Scrolling rebuilds rows, so do
/// not hold on to a cell of a long table across a search.
QWidget* locate(const Match& matches, const QString& description, QWidget* scope = nullptr,
                Where where = Where::current());

template<class T>
Match isA(const QString& name = {})
{
    return [name](QWidget* view) { return dynamic_cast<T*>(view) && (name.isEmpty() || view->objectName() == name); };
}

/// The view of that class and, if given, objectName. Waits for it.
template<class T = QWidget>
T* find(const QString& name = {}, QWidget* scope = nullptr, Where where = Where::current())
{
    const QString description = QString(T::staticMetaObject.className()) + " " + name;
    return dynamic_cast<T*>(locate(isA<T>(name), description, scope, where));
}

/// All such views right now, without waiting.
template<class T = QWidget>
QList<T*> findAll(const QString& name = {}, QWidget* scope = nullptr)
{
    QList<T*> found;
    for (QWidget* view : visibleViews(isA<T>(name), scope))
        found << dynamic_cast<T*>(view);
    return found;
}

template<class T = QWidget>
bool isShown(const QString& name = {}, QWidget* scope = nullptr)
{
    return !findAll<T>(name, scope).isEmpty();
}

/// The label, button or field that shows exactly this text. Waits for it.
QWidget* findText(const QString& text, QWidget* scope = nullptr, Where where = Where::current());
/// The text of a view: its Qt property "text".
QString textOf(const QWidget* view);
/// All texts shown, in reading order. A password shows as bullets.
QStringList texts(QWidget* scope = nullptr);
/// Whether some text on screen contains this, right now.
bool showsText(const QString& part, QWidget* scope = nullptr);
/// Waits until it does.
void waitForText(const QString& part, QWidget* scope = nullptr, Where where = Where::current());
/// The names of the artwork shown, in reading order.
QStringList pictures(QWidget* scope = nullptr);
/// Whether a progress overlay is up.
bool isLoading();

/// Scrolls the view into sight and clicks its middle. Fails when something else lies over it there.
void click(QWidget* view, Where where = Where::current());
/// Clicks the view of that objectName, once any progress overlay over it has gone.
void click(const QString& name, QWidget* scope = nullptr, Where where = Where::current());
void clickText(const QString& text, QWidget* scope = nullptr, Where where = Where::current());
/// Clicks a segment of a strip whose hints ("moreBeforeHint", "moreAfterHint") cover its half-hidden ends, as a parent
/// would: the hints first, until the segment lies clear of them, and then the segment.
void clickSegment(const QString& title, QWidget* strip, Where where = Where::current());
/// Clicks a point of the view, whatever lies there.
void clickAt(QWidget* view, const QPoint& point, Qt::MouseButton button = Qt::LeftButton);

/// Clicks the field and types the text over what it holds, key by key; characters beyond ASCII come from an input
/// method.
void type(QWidget* field, const QString& text, Where where = Where::current());
void type(const QString& name, const QString& text, Where where = Where::current());
/// Types into whatever has the keyboard focus.
void typeKeys(const QString& text);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Drags from the middle of the view's visible part, and holds still before letting go so that nothing glides on.
void drag(QWidget* view, const QPoint& distance);
/// The same, let go in motion.
void flick(QWidget* view, const QPoint& distance);
/// Turns the wheel over the view; positive notches scroll down, by 120 points each.
void wheel(QWidget* view, int notches);
/// Moves two fingers over a touchpad above the view, by that many points; positive moves the content right or down.
void swipeTouchpad(QWidget* view, const QPoint& distance);

/// Collects the texts of the toasts shown while it lives, since a toast may be gone before a test looks.
class ToastRecorder : public QObject {
public:
    ToastRecorder();

    const QStringList& texts() const { return shown; }
    /// Waits for a toast that has not been taken yet and returns its text.
    QString take(Where where = Where::current());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList shown;
    qsizetype taken = 0;
};

} // namespace gui
