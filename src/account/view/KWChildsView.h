#pragma once

#include "View/Base/View.h"
#include "account/model/KWChildsSelection.h"

class KWTableView;
struct KWTableItem;
struct TableSection;

/// The children with a tick on the current one, that child's school and numbers, and its teachers.
class KWChildsView : public View {
    Q_OBJECT
public:
    static constexpr auto addRollNoEvent = "KWMineAddRollNoViewController";
    static constexpr auto addStudentNumberEvent = "KWMineAddStudentNumberViewController";
    static constexpr auto addTestTicketEvent = "KWMineAddTestTicketViewController";

    KWChildsView();

    /// Reads the tick and the basic information from the current account as it is now.
    void renderViewWithSelection(const KWChildsSelection& selection);

signals:
    void tapWithIndex(int row);
    void bindingWithEventName(const QString& eventName);

private:
    TableSection childrenSection(const QStringList& names);
    TableSection informationSection(const QString& title, const QList<KWTableItem>& items);

    KWTableView* const tableView;
};
