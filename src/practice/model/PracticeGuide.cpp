/*
 * Keeps a marker in the account's settings to tell whether the guide has been seen.
 */
#include "practice/model/PracticeGuide.h"

#include "app/AuthorizationCenter.h"
#include "score/model/ScoreSheet.h"

namespace practiceGuide {
namespace {

// Only the key's presence counts, not its value. Under a changed key, accounts that have seen the
// guide would count as new.
constexpr auto marker = "new_version_1.1_guide";

} // namespace

bool isDue()
{
    const auto* setting = AuthorizationCenter::defaultCenter().accountPerferenceSetting();
    // Without account settings the guide stays due, because markAsSeen then has nowhere to record
    // it.
    return !scoreSheet::childName().isEmpty() && !(setting && setting->userKeyValue.contains(marker));
}

void markAsSeen()
{
    if (auto* setting = AuthorizationCenter::defaultCenter().accountPerferenceSetting())
        setting->userKeyValue[marker] = true;
}

} // namespace practiceGuide
