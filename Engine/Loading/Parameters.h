#pragma once

#include "Engine/Loading/Node.h"

namespace Engine {

/// The text of a template without its `parameters`, and with the value of each put in. The value is the one in
/// `placement`, if there is one, or else the default.
///
///     size: $size                                    the value itself
///     rotation: {$facing: {left: ..., right: ...}}   a choice by the value
Node ApplyParameters(const Node& document, const Node* placement);

} // namespace Engine
