object A: T
  Left = 1
  LEFT = 2
end
