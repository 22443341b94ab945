#pragma once

/// Registers the gacha cards, their templates, the card generator and the pack model.
void RegisterGachaTypes();
