#pragma once

#include "demo/practice/Run.h"

#include <deque>
#include <map>

namespace demo {

class DemoService;

/// Every pupil's runs. Each pupil begins with some of both kinds, at every stage of progress.
class RunBook {
public:
    explicit RunBook(const DemoService& service);

    /// Newest first.
    std::deque<Run>& runsOf(const Pupil& pupil);
    Run* find(const Pupil& pupil, Run::Kind kind, const QString& id);
    const Run& beginSelfPractice(const Pupil& pupil, const Subject& subject);

private:
    /// The pupil who has practised for years; null unless the service is large.
    const Pupil* veteran;
    std::map<const Pupil*, std::deque<Run>> runs;
};

} // namespace demo
