#pragma once

namespace Characters {

class Hero;

/// The hero of the level in play. Null outside a level, and for the moment that a revive has taken him away: an
/// enemy's attack that spans a wait looks him up again after it.
Hero* CurrentHero();
/// The hero while he lives; null as for `CurrentHero`, and once he is dead.
Hero* LiveHero();

} // namespace Characters
