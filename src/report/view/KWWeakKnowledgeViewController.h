#pragma once

#include "report/model/KWKnowledgePointModel.h"
#include "ui/KWViewController.h"

/// Lists the weak knowledge points of one subject, in the order given, with what each is worth in the entrance exam.
class KWWeakKnowledgeViewController : public KWViewController {
    Q_OBJECT

public:
    explicit KWWeakKnowledgeViewController(const QList<KWKnowledgePointModel>& modelArr);
};
