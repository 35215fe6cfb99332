#include "prestige/service/local/PresitigeLocal.h"

namespace plivet::prestige {

PresitigeLocal &PresitigeLocal::getInstance()
{
    if (!_userRemote)
        _userRemote = new PresitigeLocal; // lives as long as the process
    return *_userRemote;
}

} // namespace plivet::prestige
