#pragma once

#include "protocol/namespaces.h"

#ifndef Q_MOC_RUN
#include <tavrin/cindra/protocol/game/customizations.pb.h>
#endif

namespace tavrin::cindra {

using proto::game::Customization;
using proto::game::CustomizationPromotion;

} // namespace tavrin::cindra
