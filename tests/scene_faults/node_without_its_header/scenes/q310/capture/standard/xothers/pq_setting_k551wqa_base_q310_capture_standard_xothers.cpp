// Leans on the node pattern that the files before it include.
namespace pq::toravin::zov::k551wqa::q310::capture::standard::xothers {
PQ_SCENE_NODE(no_overrides)
}
