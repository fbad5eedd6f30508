// Code that helps the root, beside its node, which the build would take for a second node.
#include "platform/scene_node.h"
