/*
 * Turns the stances that content describes into per-bone offsets, and finds which keys of a clip
 * apply at a given time. After loading, Bake resolves named poses and mirrored bones once, so that
 * playback only blends ready offsets. The controller's bone list and each key's offsets share one
 * index, which Sample relies on.
 */
#include "Engine/Animation/AnimationController.h"

#include "Engine/Loading/Schema.h"

#include <algorithm>

namespace Engine {
namespace {

/// Calls `set(bone, value)`: for both bones of a pair, the second with `value` times `mirror`.
template <class Setter>
void ForEachSide(std::string bone, const Vec3& value, const Vec3& mirror, const Setter& set)
{
    if (!bone.ends_with("_*")) {
        set(bone, value);
        return;
    }
    bone.back() = 'L';
    set(bone, value);
    bone.back() = 'R';
    set(bone, value * mirror);
}

} // namespace

void Stance::Describe(Schema<Stance>& schema)
{
    schema.Field("pose", &Stance::pose);
    schema.Field("turn", &Stance::turn);
    schema.Field("move", &Stance::move);
}

void AnimationClip::Key::Describe(Schema<Key>& schema)
{
    schema.Extends<Stance>();
    schema.Field("time", &Key::time).Required();
    schema.Field("ease", &Key::ease);
}

void AnimationClip::Describe(Schema<AnimationClip>& schema)
{
    schema.Field("name", &AnimationClip::name).Required();
    schema.Field("loop", &AnimationClip::loop);
    schema.Field("keys", &AnimationClip::keys).Required();
    schema.AfterLoad(&AnimationClip::CheckKeys);
}

AnimationClip::Moment AnimationClip::FindMoment(float time) const
{
    // The length is above zero because CheckKeys demands two rising times. A looping clip at
    // exactly its length is back at 0.
    if (loop)
        time = std::fmod(time, GetLength());
    // Finds the first key later than time. With keys at 0, 0.5 and 1, a time of 0.5 lies between
    // the second and third keys with a share of 0, and 0.75 is halfway before easing.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.end())
        return {&keys.back()};
    const Key& last = *std::prev(next);
    return {&last, &*next, Evaluate(next->ease, (time - last.time) / (next->time - last.time))};
}

BoneOffset AnimationClip::Sample(std::size_t bone, const Moment& moment)
{
    const BoneOffset& last = moment.last->offsets[bone];
    return moment.next ? last.BlendTo(moment.next->offsets[bone], moment.share) : last;
}

void AnimationClip::CheckKeys() const
{
    // Looks for a neighbour that is equal or earlier, so times 0, 0.5, 0.5 are refused; FindMoment
    // would otherwise divide by zero.
    const bool rises = std::ranges::adjacent_find(keys, std::greater_equal{}, &Key::time) == keys.end();
    ExpectContent(keys.size() >= 2 && keys.front().time == 0 && rises, "two keys or more, at times that rise from 0");
}

void AnimationController::Describe(Schema<AnimationController>& schema)
{
    schema.Field("poses", &AnimationController::poses);
    schema.Field("clips", &AnimationController::clips).Required();
    schema.AfterLoad(&AnimationController::Bake);
}

const AnimationClip* AnimationController::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

void AnimationController::Bake()
{
    ExpectContent(!clips.empty(), "at least one clip");
    for (auto clip = clips.begin(); clip != clips.end(); ++clip) {
        // A state plays the first clip of its name, and the second would never be seen.
        ExpectContent(std::ranges::find(clips.begin(), clip, clip->name, &AnimationClip::name) == clip,
                      fmt::format("clips with names of their own, but two are called \"{}\"", clip->name));
    }
    for (AnimationClip& clip : clips) {
        for (AnimationClip::Key& key : clip.keys)
            Apply(key, key.offsets, 0);
    }
    // The bone list grows while keys are applied, so early keys may be too short. Padding them
    // with unmoved offsets lets every key be indexed by any bone.
    for (AnimationClip& clip : clips) {
        for (AnimationClip::Key& key : clip.keys)
            key.offsets.resize(_bones.size());
    }
}

void AnimationController::Apply(const Stance& stance, std::vector<BoneOffset>& offsets, std::size_t depth)
{
    if (!stance.pose.empty()) {
        if (!poses.contains(stance.pose)) {
            std::vector<std::string> names;
            for (const auto& [name, pose] : poses)
                names.push_back(name);
            FailContent(Choice(fmt::format("a pose that exists, not \"{}\"", stance.pose), names));
        }
        // Three poses can nest at depths 0, 1 and 2. Reaching depth 3 means that one has come
        // round again, which would recurse forever.
        ExpectContent(depth < poses.size(), fmt::format("the pose \"{}\" not to build on itself", stance.pose));
        // The base pose goes first, so this stance's own values replace it bone by bone; they are
        // not added to it.
        Apply(poses[stance.pose], offsets, depth + 1);
    }
    for (const auto& [bones, angles] : stance.turn) {
        // A mirrored turn keeps x and flips y and z: (10, 20, 30) on the left becomes (10, -20,
        // -30) on the right. A mirrored move flips x instead.
        ForEachSide(bones, angles, {1, -1, -1}, [&](const std::string& bone, const Vec3& value) {
            OffsetOf(bone, offsets).turn = FromEuler(value);
        });
    }
    for (const auto& [bones, way] : stance.move) {
        ForEachSide(bones, way, {-1, 1, 1},
                    [&](const std::string& bone, const Vec3& value) { OffsetOf(bone, offsets).move = value; });
    }
}

BoneOffset& AnimationController::OffsetOf(const std::string& bone, std::vector<BoneOffset>& offsets)
{
    const auto index = std::size_t(std::ranges::find(_bones, bone) - _bones.begin());
    if (index == _bones.size())
        _bones.push_back(bone);
    offsets.resize(_bones.size());
    // The reference lasts only until offsets is resized again, so callers assign through it at
    // once.
    return offsets[index];
}

} // namespace Engine
