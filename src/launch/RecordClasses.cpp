#include "launch/RecordClasses.h"

#include "app/KWNotice.h"
#include "app/db/FMDatabaseManager.h"

void registerRecordClasses()
{
    FMDatabaseManager::registerClasses<KWNotice>();
}
