#include "ui/EmptyView.h"

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Loading.h"

#include <map>

namespace {

const std::map<BlankType, EmptyView::Content> blanks = {
    {BlankType::NoData, {.title = "暂无数据"}},
    {BlankType::NoNetwork, {"illustration_network_none_default", "请检查网络", 18}},
    {BlankType::NoScoresPublished,
     {"illustration_data_none_default", "\n\n还没有发布成绩哦！", 21, "点击右上角【帮助】了解成绩发布流程"}},
    {BlankType::NoScoresYet, {.title = "还未发布成绩，考试后可在此处查看"}},
};

Label* centeredParagraph(const QString& text, int size)
{
    if (text.isEmpty())
        return nullptr;
    Label* words = paragraph(theme::hint, size, text);
    words->setAlignment(Qt::AlignCenter);
    return words;
}

} // namespace

EmptyView::EmptyView(BlankType type)
    : EmptyView(blanks.at(type))
{
}

EmptyView::EmptyView(const Content& content)
    : EmptyView(new View)
{
    pin(this->content,
        column({.spacing = 11},
               {content.imageName.isEmpty() ? nullptr : imageView(content.imageName),
                centeredParagraph(content.title, content.titleSize), centeredParagraph(content.description, 14)}),
        {.left = 20, .right = 20, .offset = {0, -50}});
}

EmptyView::EmptyView(QWidget* notice)
    : content(notice)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    cover(this, content);
}

void EmptyView::showEvent(QShowEvent* event)
{
    updateVisibility();
    View::showEvent(event);
}

bool EmptyView::event(QEvent* event)
{
    if (event->type() == loading::changed)
        updateVisibility();
    return View::event(event);
}

void EmptyView::updateVisibility()
{
    content->setVisible(!loading::awaitsData(this));
}
