/*
 * Sets up the base form for a student number. The StudentNumber type is what tells the request
 * apart from those of the sibling screens; the rest is wording and the name of the field.
 */
#pragma once

#include "account/view/KWMineAddIdentityViewController.h"

/// Adds a student number to the current child's.
class KWMineAddStudentNumberViewController : public KWMineAddIdentityViewController {
    Q_OBJECT
public:
    KWMineAddStudentNumberViewController()
        : KWMineAddIdentityViewController({.bindType = KWIdentityType::StudentNumber,
                                           .title = "新增学号",
                                           .rowTitle = "学号",
                                           .placeholder = "请输入学号",
                                           .buttonTitle = "绑定学号",
                                           .fieldName = "studentNumberTextField"})
    {
    }
};
