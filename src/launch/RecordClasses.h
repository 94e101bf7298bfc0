#pragma once

/// Tells the database which record classes have a table in each child's file.
void registerRecordClasses();
