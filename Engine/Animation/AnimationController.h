#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Loading/Asset.h"
#include "Engine/Timing/Ease.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

/// How far a bone is from the way it was built.
struct BoneOffset {
    Vec3 move{0};
    Quat turn = NoRotation;

    BoneOffset BlendTo(const BoneOffset& other, float share) const
    {
        return {glm::mix(move, other.move, share), glm::slerp(turn, other.turn, share)};
    }
};

/// A stance of the whole body, as content gives it. A bone "Hip_*" is "Hip_L", and "Hip_R" as its mirror image.
struct Stance {
    static void Describe(Schema<Stance>& schema);

    std::string pose; ///< A named stance that this one changes.
    std::map<std::string, Vec3> turn;
    std::map<std::string, Vec3> move;
};

/// Stances in time. It is also the animator state of the same name.
struct AnimationClip {
    struct Key : Stance {
        static void Describe(Schema<Key>& schema);

        float time = 0;
        Ease ease = Ease::InOutQuad; ///< Of the way from the key before.
        std::vector<BoneOffset> offsets;
    };

    /// A time within the clip: the keys on either side of it, and the share of the way from one to the other.
    struct Moment {
        const Key* last = nullptr;
        const Key* next = nullptr; ///< None after the end of a clip that does not loop, which holds its last key.
        float share = 0;
    };

    static void Describe(Schema<AnimationClip>& schema);

    float GetLength() const { return keys.back().time; }
    /// Every bone is sampled at the same moment, which is found once for all of them.
    Moment FindMoment(float time) const;
    /// `bone` is an index into the controller's bones.
    static BoneOffset Sample(std::size_t bone, const Moment& moment);

    std::string name;
    bool loop = false;
    std::vector<Key> keys;

private:
    void CheckKeys() const;
};

/// The states that an animator can play. The first is its default.
class AnimationController final : public Asset {
public:
    static void Describe(Schema<AnimationController>& schema);

    const std::vector<AnimationClip>& GetClips() const { return clips; }
    /// Null when there is none of that name.
    const AnimationClip* FindClip(std::string_view name) const;
    /// Every bone that any stance moves.
    const std::vector<std::string>& GetBones() const { return _bones; }

private:
    void Bake();
    void Apply(const Stance& stance, std::vector<BoneOffset>& offsets, std::size_t depth);
    BoneOffset& OffsetOf(const std::string& bone, std::vector<BoneOffset>& offsets);

    std::map<std::string, Stance> poses;
    std::vector<AnimationClip> clips;
    std::vector<std::string> _bones;
};

} // namespace Engine
