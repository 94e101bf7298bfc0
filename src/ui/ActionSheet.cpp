/*
 * Builds a sheet with an optional title, a list of choices and a cancel button below it. Each call
 * of addAction appends a button and fits the list's height again.
 */
#include "ui/ActionSheet.h"

#include "ui/ScrollView.h"

namespace {

constexpr int rowHeight = 50;
/// Half a row shows that a longer list scrolls.
constexpr int tallestList = 7 * rowHeight + rowHeight / 2;

Button* sheetButton(const QString& title, const QColor& color)
{
    Button* button = textButton(title, color, 17);
    button->setBackgroundColor(theme::white);
    button->setBackgroundColor(theme::separator, Button::Highlighted);
    button->setContentInsets({theme::margin, 0, theme::margin, 0});
    button->setFixedHeight(rowHeight);
    return button;
}

} // namespace

ActionSheet::ActionSheet(const QString& title)
    : cancelButton(sheetButton("取消", theme::secondary))
    , listView(new ScrollView)
{
    KW_NAME_VIEWS(cancelButton);
    Label* titleLabel = paragraph(theme::detail, 13, title, 3);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setInsets({theme::margin, 15, theme::margin, 15});
    titleLabel->setBackgroundColor(theme::white);
    // Hidden when empty, as its insets and white ground would otherwise leave a blank strip above
    // the list.
    titleLabel->setVisible(!title.isEmpty());
    listView->setBounces(false);
    setSheet(box(column({titleLabel, listView, padded(cancelButton, {0, 7, 0, 0})}), theme::background));
    onTap(cancelButton, [this] { dismiss(); });
}

Button* ActionSheet::addAction(const QString& title, std::function<void()> action)
{
    Button* button = sheetButton(title, theme::title);
    button->setTopLineWithColor(theme::separator);
    onTap(button, [this, action = std::move(action)] {
        // An empty action is allowed, and the button then only closes the sheet; calling an empty
        // std::function would throw.
        if (action)
            action();
        dismiss();
    });
    choices.emplace_back(button);
    column(listView->contentView, choices);
    // Three choices take 150; eight would take 400 and are held to 375, so the rest is reached by
    // scrolling.
    listView->setFixedHeight(std::min(int(choices.size()) * rowHeight, tallestList));
    return button;
}
