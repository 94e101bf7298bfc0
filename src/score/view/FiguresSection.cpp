/*
 * Hides a block of content and its heading while the block says that something is hidden and shows
 * no figure of its own. An event filter on the views inside and calls to `contentChanged` both
 * lead to `update`, which takes a fresh reading and acts only when the outcome differs from
 * `leftOut`. A change is then passed up through the parents, so nested sections settle from the
 * inside out.
 */
#include "score/view/FiguresSection.h"

#include "score/model/KWSchoolConfigModel.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/RichLabel.h"
#include "ui/charts/ChartView.h"

#include <QEvent>

namespace {

/// The words of a view that shows text; none for another.
std::optional<QString> wordsOf(const QWidget* view)
{
    // Text is sorted by its words and other views by their type, so a blank label counts for
    // nothing, while a chart or button counts as a figure whatever it holds.
    if (const auto* label = qobject_cast<const Label*>(view))
        return label->text();
    if (const auto* label = qobject_cast<const RichLabel*>(view))
        return label->text();
    return std::nullopt;
}

bool isFigure(const QWidget* view)
{
    if (const auto* picture = qobject_cast<const ImageView*>(view))
        return !picture->image().isNull();
    return qobject_cast<const ChartView*>(view) || qobject_cast<const Button*>(view);
}

QList<QPointer<QWidget>> guarded(const QList<QWidget*>& views)
{
    QList<QPointer<QWidget>> pointers;
    for (QWidget* view : views)
        pointers << view;
    return pointers;
}

} // namespace

FiguresSection::FiguresSection(QWidget* content, QList<QWidget*> heading)
    : QObject(content)
    , content(content)
    , heading(guarded(heading))
{
    // Only the views that exist now are watched, so the content has to be filled before its
    // section is made.
    for (QWidget* view : content->findChildren<QWidget*>())
        view->installEventFilter(this);
    update();
}

FiguresSection::Reading FiguresSection::read(QWidget* scope)
{
    Reading reading;
    const auto take = [&](const QWidget* view) {
        if (const std::optional<QString> words = wordsOf(view)) {
            // A text that contains the hidden wording counts as hidden as a whole, even with other
            // words around it.
            if (words->contains(KWSchoolConfigModel::hiddenText))
                reading.saysHidden = true;
            else if (!words->trimmed().isEmpty())
                reading.showsFigure = true;
        } else if (isFigure(view)) {
            reading.showsFigure = true;
        }
    };
    take(scope);
    for (const QWidget* view : scope->findChildren<QWidget*>()) {
        // Visibility is judged relative to the scope. A section that has hidden its own content
        // can therefore still read it and come back once a figure appears.
        if (view->isVisibleTo(scope))
            take(view);
    }
    return reading;
}

void FiguresSection::contentChanged(QWidget* view)
{
    for (QWidget* holder = view; holder; holder = holder->parentWidget()) {
        // A section is a direct child object of its content, so looking at each ancestor's own
        // children finds every section around the view.
        if (auto* section = holder->findChild<FiguresSection*>(QString(), Qt::FindDirectChildrenOnly))
            section->update();
    }
}

bool FiguresSection::eventFilter(QObject* watched, QEvent* event)
{
    // These two events arrive even while an ancestor is hidden, when plain show and hide events
    // would not.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        update();
    return QObject::eventFilter(watched, event);
}

void FiguresSection::update()
{
    const Reading reading = read(content);
    const bool isEmptied = reading.saysHidden && !reading.showsFigure;
    // Stopping on an unchanged outcome also ends the chain of updates that hiding views sets off.
    if (isEmptied == leftOut)
        return;
    leftOut = isEmptied;
    content->setHidden(leftOut);
    for (QWidget* view : heading) {
        if (view)
            view->setHidden(leftOut);
    }
    // A section that holds this one may now show nothing else.
    if (QWidget* holder = content->parentWidget())
        contentChanged(holder);
}
