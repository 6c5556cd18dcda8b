"""Functional knowledge: hookbait_tech."""

TECHNICAL = {}

PLAIN = {}
