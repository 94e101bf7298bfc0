/*
 * Builds a grouped table from a selection and the current account: the children, the basic
 * information and, when there are some, the teachers. Each rendering replaces all the sections, so
 * nothing of an earlier child lingers. The view changes no account itself; taps leave it as
 * signals, with the row of a child or the event name of a number to be added, and the owner acts
 * and renders again.
 */
#include "account/view/KWChildsView.h"

#include "app/AuthorizationCenter.h"
#include "app/KWTableItem.h"
#include "platform/Format.h"
#include "ui/EmptyView.h"
#include "ui/KWTableView.h"

namespace {

// Serves as a marker as well as a text: a cell whose detail equals it gets the placeholder colour,
// a narrower right margin and the disclosure indicator.
constexpr auto unbound = "未绑定";

class KWChildsViewCell : public KWTableViewCell {
public:
    /// The tick is given by name; an empty one is none.
    explicit KWChildsViewCell(const KWTableItem& item, const QString& tick = {})
    {
        const bool isUnbound = item.detailText == unbound;
        Label* titleLabel = label(theme::title, 16, item.text);
        Label* contentLabel = label(isUnbound ? theme::placeholder : theme::secondary, 16, item.detailText);
        ImageView* contentImageView = imageView("icon_banzhuren_");
        ImageView* selectionButton = imageView(tick);
        KW_NAME_VIEWS(titleLabel, contentLabel, contentImageView, selectionButton);
        contentImageView->setVisible(item.additionTextOne == "班主任");
        selectionButton->setVisible(!tick.isEmpty());

        row(this, {.margins = {theme::margin, 0, isUnbound ? 10 : theme::margin, 0}, .spacing = 10},
            {titleLabel, contentImageView, stretch(), contentLabel, selectionButton});
        if (isUnbound)
            showDisclosureIndicator();
    }
};

TableSection titled(const QString& title, TableSection section)
{
    // The title is captured by value, because the header is built after this call has returned.
    section.header = [title] { return box(row({gap(theme::margin), label(theme::secondary, 14, title)})); };
    section.headerHeight = 40;
    return section;
}

// The roll number is single, so its row either shows it or offers to add it. Student numbers and
// test tickets are lists, and their offers stay however many exist. With no roll number, two
// student numbers and no ticket there are six rows: the school, the roll number offer, two numbers
// and two more offers.
QList<KWTableItem> basicInformation(const KWAccount& account)
{
    QList<KWTableItem> items{{.text = "学校", .detailText = account.schoolName}};
    const auto list = [&](const char* title, const QStringList& numbers) {
        for (const QString& number : numbers)
            items.append({.text = title, .detailText = number});
    };
    const auto offer = [&](const char* title, const char* eventName) {
        items.append({.text = title, .detailText = unbound, .clickEventName = eventName});
    };

    if (account.bindingStudentRollNo.isEmpty())
        offer("新增学籍号", KWChildsView::addRollNoEvent);
    else
        list("学籍号", {account.bindingStudentRollNo});
    list("学号", account.bindingStudentNumber);
    offer("新增学号", KWChildsView::addStudentNumberEvent);
    list("考号", account.bindingStudentTestTicket);
    offer("新增准考证号", KWChildsView::addTestTicketEvent);
    return items;
}

QList<KWTableItem> teacherItems(const QList<KWClassTeacher>& teachers)
{
    QList<KWTableItem> items;
    // The role is put before the suffix: "数学" becomes "数学老师".
    for (const auto& [role, name] : teachers)
        items.append({.text = format::fill("%@老师", role), .detailText = name});
    return items;
}

} // namespace

KWChildsView::KWChildsView()
    : tableView(new KWTableView(KWTableView::Style::Grouped))
{
    KW_NAME_VIEWS(tableView);
    tableView->setRowHeight(50);
    tableView->setSectionFooterHeight(0);
    fill(this, tableView);
}

void KWChildsView::renderViewWithSelection(const KWChildsSelection& selection)
{
    // With nobody signed in, a default KWAccount stands in below, so the section of basic
    // information is still drawn.
    const KWAccount* account = AuthorizationCenter::defaultCenter().account();
    std::vector sections{childrenSection(selection.childsNameArr),
                         informationSection("基本信息", basicInformation(account ? *account : KWAccount()))};
    if (!selection.teacherArr.isEmpty())
        sections.push_back(informationSection("任课老师", teacherItems(selection.teacherArr)));
    tableView->setSections(std::move(sections));
}

TableSection KWChildsView::childrenSection(const QStringList& names)
{
    const KWAccountPerferenceSetting* setting = AuthorizationCenter::defaultCenter().accountPerferenceSetting();
    // Without a setting the first child counts as the current one.
    const int childIndex = setting ? setting->childIndex : 0;
    const bool offersChoice = names.size() >= 2;
    // Captures by value, since the table asks for its cells later. With two children and
    // childIndex 1, row 0 gets the default tick and row 1 the selected one; a lone child gets
    // none.
    const auto cell = [=](int row) {
        const char* tick = row == childIndex ? "list_select_selected_yellow" : "list_select_default";
        return new KWChildsViewCell({.text = names[row]}, offersChoice ? tick : "");
    };
    if (names.isEmpty()) {
        // Until a list has come there is no child to show, and a load that failed says so in the row's place.
        const auto unknown = [](int) {
            auto* cell = new KWTableViewCell;
            fill(cell, new EmptyView(EmptyView::Content{}));
            return cell;
        };
        return titled("我的孩子", {.rowCount = 1, .cell = unknown, .heightForRow = [](int) { return 150; }});
    }
    // The row of a lone child reports its tap too, so the receiver has to sort out taps on the
    // current child.
    return titled(
        offersChoice ? "选择孩子" : "我的孩子",
        {.rowCount = int(names.size()), .cell = cell, .didSelect = [this](int row) { emit tapWithIndex(row); }});
}

TableSection KWChildsView::informationSection(const QString& title, const QList<KWTableItem>& items)
{
    // Rows that only show a value carry no event name, and a tap on them emits nothing.
    const auto cell = [](const KWTableItem& item) { return new KWChildsViewCell(item); };
    return titled(title, rowsOf(items, cell, [this](const KWTableItem& item) {
                      if (!item.clickEventName.isEmpty())
                          emit bindingWithEventName(item.clickEventName);
                  }));
}
