#pragma once
// Members of the utility object KXUtils (see KXUtils.h); filled in by its own theme.

namespace hv {

class KxDateText {
public:
};

}  // namespace hv
