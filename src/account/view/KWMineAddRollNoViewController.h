/*
 * Fills in the base form for the roll number. It holds only texts and the RollNo type, which
 * decides what the request binds; layout, sending and error handling all happen in the base class.
 */
#pragma once

#include "account/view/KWMineAddIdentityViewController.h"

/// Gives the current child its one roll number.
class KWMineAddRollNoViewController : public KWMineAddIdentityViewController {
    Q_OBJECT
public:
    KWMineAddRollNoViewController()
        : KWMineAddIdentityViewController({.bindType = KWIdentityType::RollNo,
                                           .title = "绑定学籍号",
                                           .rowTitle = "学籍号",
                                           .placeholder = "请输入学籍号",
                                           .buttonTitle = "绑定学籍号",
                                           .fieldName = "rollNoTextField"})
    {
    }
};
