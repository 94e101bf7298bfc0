/*
 * Creates one account for each sign-in of the sample namespace and adds it to the service's
 * accounts. The children are pupils of schools that the service already holds, so those schools
 * must be there before this runs.
 */
#include "demo/SampleAccounts.h"

#include "demo/DemoService.h"
#include "platform/Digest.h"

namespace demo {

void addSampleAccounts(DemoService& service)
{
    // The id and the digest are taken from the Login, so the entries below leave them out.
    const auto add = [&](const Login& login, Account account) {
        account.userId = login.userId;
        account.passwordDigest = digest::md5(login.password);
        service.accounts().add(std::move(account));
    };
    const Pupil& firstChild = service.sampleChild(0);
    // Points into the school's own list of pupils, so at least two more pupils must follow
    // firstChild there.
    const auto classmate = [&](int seatsAway) { return &firstChild.school->pupils()[firstChild.index + seatsAway]; };

    add(sample::parent, {.loginName = "linjianguo",
                         .phoneNumber = sample::parent.name,
                         .email = "lin@example.com",
                         .nickname = "晓宇爸爸",
                         .gender = 1,
                         .avatar = "/pictures/parent.png",
                         .children = {&firstChild, &service.sampleChild(1)}});
    add(sample::otherParent, {.phoneNumber = sample::otherParent.name,
                              .nickname = classmate(1)->name + "妈妈",
                              .gender = 2,
                              .children = {classmate(1)}});
    add(sample::withoutChild, {.phoneNumber = sample::withoutChild.name});
    add(sample::withoutPhone, {.loginName = sample::withoutPhone.name, .children = {classmate(2)}});
    add(sample::student, {.role = Account::Student, .loginName = sample::student.name, .children = {&firstChild}});
}

} // namespace demo
