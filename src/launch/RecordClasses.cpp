/*
 * Unpacks the RecordClasses type list into one FMDatabaseManager::registerClasses call.
 */
#include "launch/RecordClasses.h"

#include "app/db/FMDatabaseManager.h"

void registerRecordClasses()
{
    []<class... Records>(RecordList<Records...>) { FMDatabaseManager::registerClasses<Records...>(); }(RecordClasses());
}
