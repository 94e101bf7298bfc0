/*
 * Builds the whole form block in the constructor: it measures the titles, gives every label the
 * widest result, stacks the rows and draws the lines. The two functions at the end make the text
 * fields that screens put into those rows.
 */
#include "account/view/KWFormView.h"

namespace {

constexpr int titleInset = 15;
constexpr int titleSize = 15;

} // namespace

KWFormView::KWFormView(const QList<Row>& rows, int separatorRightInset)
    : View(theme::white)
{
    // Measured with the font size that the labels use, so titles 30 and 60 wide both get 60.
    int titleWidth = 0;
    for (const Row& entry : rows)
        titleWidth = std::max(titleWidth, theme::textWidth(entry.title, theme::font(titleSize)));

    LayoutItems lines;
    for (const auto& [title, control] : rows) {
        View* line = box(row({.margins = {titleInset, 1, 5, 1}, .spacing = 5, .align = Align::Fill},
                             {withWidth(label(theme::detail, titleSize, title), titleWidth), flex(control)}));
        // The first row goes without, because the block's own top line already lies there.
        if (!lines.empty())
            line->setTopLineWithColor(theme::separator, 0.5, titleInset, separatorRightInset);
        lines.push_back(withHeight(line, rowHeight));
    }
    column(this, lines);
    setTopLineWithColor(theme::separator);
    setBottomLineWithColor(theme::separator);
}

KWTextField* formField(const QString& placeholder)
{
    auto* field = new KWTextField(placeholder);
    field->setClearButtonMode(TextField::ClearButtonMode::Never);
    return field;
}

KWTextField* passwordField(const QString& placeholder)
{
    KWTextField* field = formField(placeholder);
    field->setSecureTextEntry(true);
    return field;
}
