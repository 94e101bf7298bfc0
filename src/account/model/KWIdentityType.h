#pragma once

/// The kinds of number by which a school knows a child, with their values as "identityType".
enum class KWIdentityType { TestTicket = 1, RollNo = 2, StudentNumber = 3 };
