/*
 * Fills the screen with a help table on white, which gets its questions and answers once, at
 * construction.
 */
#include "me/view/KWCommonProblemViewController.h"

#include "me/model/CommonProblems.h"
#include "me/view/KWHelpTableView.h"

KWCommonProblemViewController::KWCommonProblemViewController()
    : KWViewController("常见问题")
{
    auto* tableView = new KWHelpTableView;
    KW_NAME_VIEWS(tableView);
    tableView->setDataArr(commonProblems());
    contentView->setBackgroundColor(theme::white);
    fill(contentView, tableView);
}
