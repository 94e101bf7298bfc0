#pragma once

struct Routes;

/// Connects the routes that lead to the features' screens.
void connectFeatureRoutes(Routes& routes);
