#pragma once

namespace economy {

/// The timed and daily reward assets and their label and taker components.
void RegisterTimedRewardTypes();

}  // namespace economy
