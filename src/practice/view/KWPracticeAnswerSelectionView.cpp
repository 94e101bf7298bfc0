/*
 * Draws one label per option and repaints the marks in front of them. Both public render methods
 * end in render(), which rebuilds `views` and `m_selections` with equal length and order, so one
 * index serves both. A tap or setSelectionWithIndex() changes `m_selections` first and then
 * repaints all marks through reloadSubViews(). Right and wrong marks are painted straight onto a
 * label and stored nowhere, so the next repaint replaces them.
 */
#include "practice/view/KWPracticeAnswerSelectionView.h"

#include "View/Base/Layout.h"
#include "practice/view/KWPracticeViewUtil.h"
#include "ui/Gestures.h"

namespace {

std::optional<RichText> afterFirstCharacter(ProblemItems items, int headIndent)
{
    // Empty texts go first, so that the front item really holds the character to cut: "" followed
    // by "A. x" leaves ". x". A front item that is not text is dropped whole.
    items.removeIf([](const KWPracticeProblemItem& item) { return item.isText() && item.value.isEmpty(); });
    if (items.isEmpty())
        return std::nullopt;
    if (items.first().isText())
        items.first().value.remove(0, 1);
    else
        items.removeFirst();
    return KWPracticeViewUtil::layoutContent(items, headIndent);
}

} // namespace

void KWPracticeAnswerSelectionView::renderViewWithOptions(const ProblemOptions& options, bool isMultiSelect)
{
    render(options, {.fontSize = 14, .headIndent = 55, .isMultiSelect = isMultiSelect, .reportsTaps = true});
}

void KWPracticeAnswerSelectionView::renderViewWithOptions(const QList<KWProblemObjSubStem>& options,
                                                          const QStringList& answers)
{
    ProblemOptions stems;
    for (const KWProblemObjSubStem& option : options)
        stems.append(option.stem);
    render(stems, {.fontSize = 16, .headIndent = 50, .isMultiSelect = answers.size() != 1, .reportsTaps = false});
}

void KWPracticeAnswerSelectionView::setSelectionWithIndex(int index)
{
    if (index < 0 || index >= m_selections.size())
        return;
    // Adds to what is chosen: unlike toggle(), this clears no other option, even in a single
    // choice.
    m_selections[index] = true;
    reloadSubViews();
}

void KWPracticeAnswerSelectionView::setRightSelectionWithIndex(int index)
{
    setMark(index, "option_icon_right");
}

void KWPracticeAnswerSelectionView::setWrongSelectionWithIndex(int index)
{
    setMark(index, "option_icon_wrong");
}

void KWPracticeAnswerSelectionView::render(const ProblemOptions& options, const Form& form)
{
    RichTextStyle style = KWPracticeViewUtil::problemStyle;
    style.size = form.fontSize;
    style.headIndent = form.headIndent;

    views.clear();
    LayoutItems labels;
    for (int index = 0; index < options.size(); ++index) {
        auto* label = new RichLabel(style);
        label->setBackgroundColor(theme::panel);
        // The form is captured by value, since the one passed in is a temporary that is gone
        // before a tap comes.
        onPress(label, [this, index, form] { toggle(index, form); });
        views.append({label, afterFirstCharacter(options[index], form.headIndent)});
        labels.push_back(label);
    }
    column(this, {.margins = {0, 15, 0, 15}, .spacing = 22}, std::move(labels));
    // Resizes the list as well as clearing it. It has to precede reloadSubViews(), which loops
    // over this list and gives the new labels their first text.
    m_selections.fill(false, options.size());
    reloadSubViews();
}

void KWPracticeAnswerSelectionView::toggle(int index, const Form& form)
{
    const bool chooses = !m_selections[index];
    // Tapping the chosen option of a single choice skips this and only clears that option, so
    // nothing may be left chosen.
    if (chooses && !form.isMultiSelect)
        m_selections.fill(false);
    m_selections[index] = chooses;
    reloadSubViews();
    if (form.reportsTaps && selectBlock)
        selectBlock();
}

void KWPracticeAnswerSelectionView::reloadSubViews()
{
    for (int index = 0; index < m_selections.size(); ++index)
        setMark(index, m_selections[index] ? "pratice_singlechoice_check" : "pratice_singlechoice_uncheck");
}

void KWPracticeAnswerSelectionView::setMark(int index, const Image& mark)
{
    // For an index out of range value() returns a default Option, whose content is absent, so its
    // label is never touched.
    if (const Option option = views.value(index); option.content)
        option.label->setText(RichText().picture(mark, 14).append(*option.content));
}
