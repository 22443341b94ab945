#pragma once
// ShopProductSO: a bundle of contents that the shop sells and that other rewards (a trophy-road
// milestone) hand out. What it contains becomes cards through the card generator's product step.

#include "engine/content/data_asset.h"

class ShopProductSO : public engine::DataAsset {};
