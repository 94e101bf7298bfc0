#pragma once

#include "ui/KWViewController.h"

#include <optional>

class KWTableView;
class KWTeacherHeaderView;
struct KWTeacherInfo;

/// One of the child's teachers, with their phone number and the thanks and flowers that parents have given them.
class KWTeacherInfoViewController : public KWViewController {
    Q_OBJECT

public:
    explicit KWTeacherInfoViewController(const QString& teacherId);

private:
    void viewDidLoad() override;
    void getRemoteData();
    void showRows(const std::optional<KWTeacherInfo>& teacherInfo);

    const QString teacherId;
    KWTeacherHeaderView* const headerView;
    KWTableView* const tableView;
};
