/*
 * Finds views in the key window and sends them mouse, wheel and keyboard input. A search settles
 * the layouts, collects the matches that are not hidden and sorts them into reading order;
 * locate() repeats this until something matches, paging through tables for rows that are not built
 * yet. Clicks then scroll the view into sight and check that nothing lies over its middle. Input
 * ends in settle(), so the next search sees its effect. Views may be rebuilt by scrolling or
 * arriving data, which is why pointers are looked up again or guarded.
 */
#include "support/gui/Gui.h"

#include "ui/Ancestors.h"
#include "ui/KWTableView.h"
#include "ui/KWToast.h"
#include "ui/PhoneWindow.h"
#include "ui/RichLabel.h"
#include "ui/TextField.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace gui {
namespace {

/// Fails every test in which a view asked for artwork that does not exist.
class ArtworkCheck : public testing::EmptyTestEventListener {
    // GoogleTest calls end handlers in reverse order of registration, so a failure added here
    // comes before the default printer reports the test's result.
    void OnTestEnd(const testing::TestInfo&) override
    {
        EXPECT_THAT(Image::takeUnknownNames(), testing::IsEmpty()) << "unknown pictures";
    }

    [[maybe_unused]] static const bool isInstalled;
};

// Registers the check during static initialization, before main() runs the tests. GoogleTest takes
// ownership of the listener.
const bool ArtworkCheck::isInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ArtworkCheck);
    return true;
}();

PhoneWindow* window()
{
    if (!PhoneWindow::keyWindow())
        throw Failure("there is no window", Where::current());
    return PhoneWindow::keyWindow();
}

void settleLayouts()
{
    // A change of size travels up one level of views with each round of posted events.
    for (int round = 0; round < 12; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QString describe(const QWidget* view)
{
    return view ? QString("%1 \"%2\"").arg(view->metaObject()->className(), view->objectName()) : "nothing";
}

QPoint visibleMiddle(const QWidget* view)
{
    // The view's area is cut down by each ancestor in turn. A view from x 300 to 419 in a parent
    // that ends at 374 keeps 300 to 374, and its middle is 337. If nothing is left, the point (-1,
    // -1) lies outside the window, and no child is found there.
    QRect area(view->mapTo(window(), QPoint()), view->size());
    for (const QWidget* outer = view->parentWidget(); outer; outer = outer->parentWidget())
        area &= QRect(outer->mapTo(window(), QPoint()), outer->size());
    return area.isEmpty() ? QPoint(-1, -1) : area.center();
}

/// Whether a click on its middle gets to the view or, for one that lets clicks through, to the view that it is part of.
bool isReachable(QWidget* view)
{
    const QPoint middle = visibleMiddle(view);
    // The walk goes on to the window, so with several click-through ancestors the parent of the
    // outermost one is what the click has to reach.
    for (QWidget* outer = view; outer; outer = outer->parentWidget()) {
        if (outer->testAttribute(Qt::WA_TransparentForMouseEvents))
            view = outer->parentWidget();
    }
    QWidget* hit = window()->childAt(middle);
    if (!hit || qobject_cast<KWToast*>(hit) || enclosing<KWToast>(hit))
        return false;
    // The hit may also lie inside the view, such as the label of a button.
    return view->isAncestorOf(hit);
}

void collect(QWidget* view, const Match& matches, QWidgetList& found)
{
    for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A hidden view is skipped with all that lies below it. isHidden() asks about the view
        // alone, so a search also works below a root that is not on screen.
        if (child->isHidden())
            continue;
        if (matches(child))
            found << child;
        collect(child, matches, found);
    }
}

/// Pages through each table until the view is built. A table that does not hold it goes back to where it was.
QWidget* searchTables(const Match& matches, QWidget* scope)
{
    QList<KWTableView*> tables = findAll<KWTableView>({}, scope);
    if (auto* table = qobject_cast<KWTableView*>(scope))
        tables.prepend(table);
    // Scrolling one table may delete others, such as one inside a row, so the list is held in
    // guarded pointers and each is tested again before use.
    for (const QPointer<KWTableView>& table : QList<QPointer<KWTableView>>(tables.begin(), tables.end())) {
        // A table that cannot scroll has nothing further to page to, and a height of 0 would never
        // advance the loop below.
        if (!table || table->maximumOffset() == 0 || table->height() == 0)
            continue;
        const int offset = table->contentOffset();
        // Goes page by page: a content length of 1000 and a height of 400 give the positions 0,
        // 400 and 800. On a match the table stays scrolled there, since going back could take the
        // row away again.
        for (int position = 0; table && position < table->contentLength(); position += table->height()) {
            table->setContentOffset(position);
            if (QWidget* view = visibleViews(matches, table).value(0))
                return view;
        }
        if (table)
            table->setContentOffset(offset);
    }
    return nullptr;
}

Match showing(const QString& text)
{
    // A line edit is left out because the field around it carries the same text and would match
    // twice.
    return [text](QWidget* view) { return textOf(view) == text && !view->inherits("QLineEdit"); };
}

/// The view is looked up anew while waiting, because a screen may rebuild it when its data arrives.
void clickMatch(const Match& matches, const QString& description, QWidget* scope, const Where& where)
{
    // Throws if there is no such view at all, and brings a row of a long table into being before
    // the wait below.
    locate(matches, description, scope, where);
    const auto reachable = [&]() -> QWidget* {
        for (QWidget* view : visibleViews(matches, scope)) {
            ScrollView::reveal(view);
            if (isReachable(view))
                return view;
        }
        return nullptr;
    };
    // Waiting ends as soon as a match can be clicked or no progress overlay is up. A view covered
    // by something else is thus not waited for; click() then reports what covers it.
    std::ignore = waitUntil([&] { return reachable() || !isLoading(); });
    QWidget* view = reachable();
    click(view ? view : locate(matches, description, scope, where), where);
}

void moveMouse(QWidget* view, const QPoint& distance, int restBeforeRelease)
{
    constexpr int steps = 8;
    constexpr int stepMs = 8;
    ScrollView::reveal(view);
    QWindow* handle = window()->windowHandle();
    // The start is fixed in window coordinates, so the pointer keeps its path while the content
    // moves under it. A distance of 80 is covered in 8 moves of 10, and the time before the
    // release tells a drag from a flick.
    const QPoint start = visibleMiddle(view);
    // The delays only advance the events' time stamps.
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(handle, start + distance * step / steps, stepMs);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start + distance, restBeforeRelease);
    settle();
}

} // namespace

Failure::Failure(const QString& message, const Where& where)
    : std::runtime_error(
          QString("%1:%2: %3").arg(where.file_name(), QString::number(where.line()), message).toStdString())
{
}

void settle()
{
    settleLayouts();
    drainEvents();
    // The events just run may have changed sizes again, hence the second pass.
    settleLayouts();
}

QWidgetList visibleViews(const Match& matches, QWidget* scope)
{
    settleLayouts();
    QWidget* root = scope ? scope : window();
    // A root that is not on screen has to be laid out explicitly, or the positions compared below
    // would mean little.
    if (!root->isVisible())
        layoutIfNeeded(root);
    QWidgetList found;
    collect(root, matches, found);
    const auto middleOf = [root](QWidget* view) { return view->mapTo(root, view->rect().center()); };
    std::ranges::stable_sort(found, {}, [&](QWidget* view) {
        QWidget* layer = view;
        while (layer->parentWidget() != root)
            layer = layer->parentWidget();
        // Without a scope, views are grouped by the window's direct child that holds them. Later
        // children lie in front, so the index is negated: child 2 gives -2 and sorts before child
        // 0. Within a layer, or within a scope, height decides.
        return std::pair(scope ? 0 : -root->children().indexOf(layer), middleOf(view).y());
    });
    // Views whose middles are within a few points of each other in height are one line, read from the left.
    for (auto line = found.begin(); line != found.end();) {
        const int y = middleOf(*line).y();
        // Heights are measured against the first view of the line, not the previous one. Middles
        // at 100, 103 and 106 give one line of two views, and the third starts the next.
        const auto end =
            std::find_if(line, found.end(), [&](QWidget* view) { return std::abs(middleOf(view).y() - y) > 4; });
        std::stable_sort(line, end, [&](QWidget* a, QWidget* b) { return middleOf(a).x() < middleOf(b).x(); });
        line = end;
    }
    return found;
}

QWidget* locate(const Match& matches, const QString& description, QWidget* scope, Where where)
{
    // Guarded, because running events between the search and the return may delete the view.
    QPointer<QWidget> view;
    const bool found = waitUntil([&] {
        view = visibleViews(matches, scope).value(0);
        if (!view)
            view = searchTables(matches, scope);
        return !view.isNull();
    });
    if (!found || !view)
        throw Failure("no visible " + description + " among: " + texts(scope).join(" | "), where);
    return view;
}

QWidget* findText(const QString& text, QWidget* scope, Where where)
{
    return locate(showing(text), "text \"" + text + "\"", scope, where);
}

QString textOf(const QWidget* view)
{
    return view->property("text").toString();
}

QStringList texts(QWidget* scope)
{
    // A button's text is listed once, by its label, and a field's by the field.
    const auto speaks = [](QWidget* view) {
        return !textOf(view).isEmpty() && !qobject_cast<Button*>(view) && !view->inherits("QLineEdit");
    };
    QStringList shown;
    for (QWidget* view : visibleViews(speaks, scope)) {
        const auto* field = qobject_cast<TextField*>(view);
        // One bullet stands for each character, so a test can still tell the length.
        shown << (field && field->isSecureTextEntry() ? QString(field->text().size(), u'•') : textOf(view));
    }
    return shown;
}

bool showsText(const QString& part, QWidget* scope)
{
    return !texts(scope).filter(part).isEmpty();
}

void waitForText(const QString& part, QWidget* scope, Where where)
{
    locate([&](QWidget* view) { return textOf(view).contains(part); }, "text with \"" + part + "\"", scope, where);
}

QStringList pictures(QWidget* scope)
{
    QStringList names;
    for (QWidget* view : findAll({}, scope)) {
        // Artwork may be a view of its own or sit inside the text of a rich label; runs without a
        // picture give empty names, which are removed at the end.
        if (const auto* picture = qobject_cast<ImageView*>(view))
            names << picture->image().name();
        if (const auto* label = qobject_cast<RichLabel*>(view)) {
            for (const RichText::Run& run : label->richText().runs())
                names << run.image.name();
        }
    }
    names.removeAll(QString());
    return names;
}

bool isLoading()
{
    return std::ranges::any_of(findAll<KWToast>(), &KWToast::isProgress);
}

void click(QWidget* view, Where where)
{
    if (!view || !view->isVisible())
        throw Failure("cannot click " + describe(view) + ", which is not visible", where);
    // Layouts settle before scrolling, so that the view's place is known, and again after it,
    // because scrolling may move or rebuild things.
    settleLayouts();
    ScrollView::reveal(view);
    settleLayouts();
    if (!isReachable(view))
        throw Failure(describe(view) + " is covered by " + describe(window()->childAt(visibleMiddle(view))), where);
    clickAt(window(), visibleMiddle(view));
}

void click(const QString& name, QWidget* scope, Where where)
{
    clickMatch(isA<QWidget>(name), "view named " + name, scope, where);
}

void clickText(const QString& text, QWidget* scope, Where where)
{
    clickMatch(showing(text), "text \"" + text + "\"", scope, where);
}

void clickSegment(const QString& title, QWidget* strip, Where where)
{
    const QWidget* segment = findText(title, strip, where);
    // Computed anew at each call, since every click on a hint may move the segment.
    const auto shown = [&] { return QRect(segment->mapTo(strip, QPoint()), segment->size()); };
    const auto beyond = [&](const QString& hint) {
        if (!isShown(hint, strip))
            return false;
        // The hint's geometry is relative to its parent, so the comparison needs hints that are
        // direct children of the strip. With the after hint starting at 300, a segment that ends
        // at 320 is still beyond it.
        const QRect edge = find(hint, strip, where)->geometry();
        return hint == "moreAfterHint" ? shown().right() >= edge.left() : shown().left() <= edge.right();
    };
    for (const QString hint : {"moreAfterHint", "moreBeforeHint"}) {
        // The limit keeps a strip that stops moving from being clicked forever; the final click
        // then reports a segment that is still covered.
        for (int click = 0; click < 64 && beyond(hint); ++click)
            gui::click(hint, strip, where);
    }
    clickText(title, strip, where);
}

void clickAt(QWidget* view, const QPoint& point, Qt::MouseButton button)
{
    QTest::mouseClick(window()->windowHandle(), button, {}, view->mapTo(window(), point));
    settle();
}

void type(QWidget* field, const QString& text, Where where)
{
    // The middle of a whole field may be one of the views at its ends.
    QWidget* editor = field->focusProxy() ? field->focusProxy() : field;
    click(editor, where);
    // With everything selected, the first character typed replaces the old text. An empty text
    // types nothing, so it needs Delete to do that.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        pressKey(Qt::Key_Delete);
    typeKeys(text);
}

void type(const QString& name, const QString& text, Where where)
{
    type(find(name, nullptr, where), text, where);
}

void typeKeys(const QString& text)
{
    // Goes by code points, so a character that takes two UTF-16 units, such as an emoji, is
    // committed once and whole.
    for (const char32_t character : text.toUcs4()) {
        if (character < 128) {
            QTest::keyClick(window()->windowHandle(), char(character));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString::fromUcs4(&character, 1));
            // Goes straight to the focused widget, so a field must have the focus before such
            // characters are typed.
            QCoreApplication::sendEvent(window()->focusWidget(), &commit);
        }
    }
    settle();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window()->windowHandle(), key, modifiers);
    settle();
}

void drag(QWidget* view, const QPoint& distance)
{
    moveMouse(view, distance, 500);
}

void flick(QWidget* view, const QPoint& distance)
{
    moveMouse(view, distance, 1);
}

namespace {

void turnWheel(QWidget* view, const QPoint& pixels, const QPoint& angle)
{
    const QPoint point = visibleMiddle(view);
    QWidget* target = window()->childAt(point);
    QWheelEvent event(target->mapFrom(window(), point), window()->mapToGlobal(point), pixels, angle, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    // Only an event from the window system is passed on to the views around the one under the pointer.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify() is called directly because sendEvent() would clear the spontaneous mark again.
    qApp->notify(target, &event);
    settle();
}

} // namespace

void wheel(QWidget* view, int notches)
{
    // Qt counts 120 for one notch and takes negative values as scrolling down, so 2 notches give
    // -240. The empty pixel distance marks a plain mouse wheel.
    turnWheel(view, {}, {0, -120 * notches});
}

void swipeTouchpad(QWidget* view, const QPoint& distance)
{
    turnWheel(view, distance, distance);
}

ToastRecorder::ToastRecorder()
{
    // A filter on the application sees events of other objects before they do, so toasts are
    // noticed wherever they are created. Qt drops the filter when the recorder is destroyed.
    qApp->installEventFilter(this);
}

QString ToastRecorder::take(Where where)
{
    // `taken` counts the toasts handed out so far: with three shown and two taken, the third is
    // returned at once. The list itself is not shortened, so texts() still has them all.
    if (!waitUntil([this] { return shown.size() > taken; }))
        throw Failure("no toast appeared", where);
    return shown[taken++];
}

bool ToastRecorder::eventFilter(QObject* watched, QEvent* event)
{
    // The text is copied as the toast is being shown, so its later deletion does not matter.
    // Progress overlays are toasts too and are left out.
    if (event->type() == QEvent::ShowToParent) {
        if (const auto* toast = qobject_cast<KWToast*>(watched); toast && !toast->isProgress())
            shown << toast->text();
    }
    // The event is passed on, so the toast still appears.
    return false;
}

} // namespace gui
