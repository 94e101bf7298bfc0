#include "launch/FeatureRoutes.h"

#include "app/Routes.h"
#include "launch/JumpTable.h"

void connectFeatureRoutes(Routes& routes)
{
    routes.screenForJump.connect(screenForJump);
}
