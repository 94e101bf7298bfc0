/*
 * Sets up the base form for a test-ticket number. The TestTicket type goes out with the typed
 * text, while the strings only label the screen; the base class builds the rows and sends the
 * request.
 */
#pragma once

#include "account/view/KWMineAddIdentityViewController.h"

/// Adds a test-ticket number to the current child's.
class KWMineAddTestTicketViewController : public KWMineAddIdentityViewController {
    Q_OBJECT
public:
    KWMineAddTestTicketViewController()
        : KWMineAddIdentityViewController({.bindType = KWIdentityType::TestTicket,
                                           .title = "新增准考证号",
                                           .rowTitle = "准考证号",
                                           .placeholder = "请输入最近一次考试准考证号",
                                           .buttonTitle = "添加新的准考证号",
                                           .fieldName = "testTicketTextField"})
    {
    }
};
