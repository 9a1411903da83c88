// The help book: the first help page, at whose anchors the game opens its
// topics. Besides the topics written in the page, the game opens a topic
// named after a leader when the player clicks the leader's picture, so the
// builder adds a section for every leader of the scenario.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ardensk::data {

struct LeaderTopic {
    std::string name;    // the leader's name, the topic's anchor
    std::string nation;  // the nation he serves
    int strategic = 0;
    int tactical = 0;
    int seniority = 0;
};

// The leaders of the scenario sources (units whose class is a leader class),
// in unit order.
std::vector<LeaderTopic> read_leader_topics(const std::filesystem::path& scenario_sources);

// Text made safe inside HTML.
std::string html_escaped(const std::string& text);

// The page with the line holding the marker "<!-- leaders -->" replaced by a
// section per leader, each headed by an anchor of the leader's name; the page
// unchanged when it has no marker.
std::string with_leader_topics(const std::string& page, const std::vector<LeaderTopic>& leaders);

}  // namespace ardensk::data
