#pragma once

#include "practice/model/KWTutorModel.h"
#include "practice/model/RunListViewModel.h"

/// One load of the tutoring list. A row's `additionJudge` says that its `imageName` is the address of a picture.
struct KWTutorListViewModel : RunListViewModel {
    explicit KWTutorListViewModel(const QList<KWTutorModel>& tutorings = {});

    QList<KWTutorModel> originalTutorArr;
    QList<QList<KWTutorModel>> tutorArr;
};
