// A second file beside flash's node, which the build would take for a second node.
#include "platform/scene_node.h"
