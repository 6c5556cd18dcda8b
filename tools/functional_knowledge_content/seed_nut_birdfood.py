"""Functional knowledge: seed_nut_birdfood."""

TECHNICAL = {}

PLAIN = {}
